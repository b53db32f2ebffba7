/*
 * Wraps a picture's markup in a complete SVG document and draws it, with document() and render()
 * both taking their size from pixelSize() so that they agree.
 */
#include "bake/svg/Picture.h"

#include "bake/core/Text.h"
#include "bake/raster/Render.h"

#include <algorithm>
#include <cmath>

namespace bake {

PixelSize Picture::pixelSize() const {
    // A length of 10.4 at scale 1.5 gives 15.6, so 16 pixels; one that rounds to 0 still gets 1.
    const auto pixels = [this](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {pixels(viewBox.width), pixels(viewBox.height)};
}

std::string Picture::document() const {
    const PixelSize size = pixelSize();
    // Each side is rounded on its own, so the pixels may not keep the view box's proportions;
    // "none" stretches the drawing to fill both.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(preserveAspectRatio="none" width=)" +
           inQuotes(std::to_string(size.width)) + " height=" + inQuotes(std::to_string(size.height)) + " viewBox=" +
           inQuotes(numberText(viewBox.left) + ' ' + numberText(viewBox.top) + ' ' + numberText(viewBox.width) + ' ' +
                    numberText(viewBox.height)) +
           '>' + markup + "</svg>";
}

Image Picture::render() const {
    try {
        return renderSvg(document(), pixelSize());
    } catch (const std::runtime_error& error) {
        throw SourceError(place, inQuotes(name) + ": " + error.what());
    }
}

} // namespace bake
