#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Pixels in memory, row by row from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kBlack)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Color& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
    /// The pixel under a point measured from the bottom left, as the scene measures.
    Color under(Vec2 point) const { return at(static_cast<int>(point.x), height - 1 - static_cast<int>(point.y)); }
};

/// With its alpha multiplied into its other channels.
Color premultiplied(Color color);
void premultiply(Bitmap& bitmap);

// Image files are PNG or JPEG. Any thread may call these.

/// In pixels, read from the file's header alone.
std::optional<Size> measureImage(const std::string& path);
std::optional<Bitmap> decodeImage(const std::string& path);
bool savePng(const Bitmap& bitmap, const std::string& path);

} // namespace engine
