#pragma once

#include "bake/core/Context.h"
#include "bake/pictures/PictureSet.h"

namespace bake {

/// Draws the pictures and publishes the sheets, the pictures that are files of their own, and "pictures.json".
void bakePictures(Context& context, const PictureSet& pictures);

} // namespace bake
