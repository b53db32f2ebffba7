#pragma once

#include "bake/raster/Image.h"

#include <optional>

namespace bake {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

struct Packing {
    PixelSize page;
    /// In the order of the sizes given.
    std::vector<PixelRect> places;
};

/// Lays rectangles out, unturned, on a page as small as it can find. Empty if they do not fit within `maxSide`.
std::optional<Packing> pack(const std::vector<PixelSize>& sizes, int maxSide);

} // namespace bake
