#pragma once

#include "bake/core/SourceError.h"
#include "bake/raster/Image.h"

#include <array>
#include <optional>

namespace bake {

/// A rectangle in design pixels, y pointing down.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

/// One picture of the game, ready to be drawn.
struct Picture {
    std::string name;
    Place place;
    /// As `data-sheet` gives it. Empty for a file of its own.
    std::string sheet;
    /// The origin is the pivot.
    Box viewBox;
    double scale = 1;
    std::optional<std::array<double, 4>> slice;
    /// SVG elements that refer to nothing outside themselves.
    std::string markup;

    PixelSize pixelSize() const;
    std::string document() const;
    Image render() const;
};

} // namespace bake
