#pragma once

#include "bake/raster/Image.h"

namespace bake {

/// Draws an SVG document over the whole of a transparent image.
Image renderSvg(std::string_view document, PixelSize size);

} // namespace bake
