#pragma once

#include "bake/raster/Image.h"

namespace bake {

/// The bytes of a picture file: an opaque JPEG if the name ends in ".jpg", otherwise a PNG.
std::string encodeImage(const Image& image, std::string_view fileName);

} // namespace bake
