#pragma once

#include "bake/raster/Image.h"
#include "bake/svg/Picture.h"

namespace bake {

/// A contact sheet: the pictures over the game's night blue, each framed, with its pivot marked on the frame
/// and its name and size below. `zoom` is screen pixels per design pixel.
Image contactSheet(std::vector<Picture> pictures, double zoom);

} // namespace bake
