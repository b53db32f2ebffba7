/*
 * Holds the pixel work behind drawing and sheets: storing and restoring raw pixels, filling
 * transparent pixels with nearby colour, and pasting a picture with its edges repeated.
 */
#include "bake/raster/Image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

/// Reaches as far as the filter does when a picture is drawn at a third of its size.
constexpr int kBleedRadius = 2;

/// The colour around a pixel, weighted by opacity; black if all is transparent.
Pixel colourAround(const Image& image, int x, int y) {
    int red = 0;
    int green = 0;
    int blue = 0;
    int weight = 0;
    for (int row = std::max(y - kBleedRadius, 0); row <= std::min(y + kBleedRadius, image.height() - 1); ++row) {
        for (int column = std::max(x - kBleedRadius, 0); column <= std::min(x + kBleedRadius, image.width() - 1);
             ++column) {
            const Pixel& pixel = image.at(column, row);
            // Weighting by alpha lets faint pixels count less: red 200 at alpha 255 and red 100 at
            // alpha 85 give 59500 / 340 = 175. At most 25 pixels are summed, which an int holds
            // easily.
            red += pixel.red * pixel.alpha;
            green += pixel.green * pixel.alpha;
            blue += pixel.blue * pixel.alpha;
            weight += pixel.alpha;
        }
    }
    const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / weight); };
    return weight == 0 ? Pixel() : Pixel{mean(red), mean(green), mean(blue), 0};
}

} // namespace

// `indexOf(0, height)` is the pixel count. It reads `m_size`, which must therefore stay declared
// before `m_pixels`.
Image::Image(PixelSize size) : m_size(size), m_pixels(indexOf(0, size.height)) {}

Image::Image(PixelSize size, std::string_view bytes) : Image(size) {
    if (bytes.size() != m_pixels.size() * sizeof(Pixel)) {
        throw std::runtime_error("the cached pixels do not match the picture's size");
    }
    std::memcpy(m_pixels.data(), bytes.data(), bytes.size());
}

std::string Image::bytes() const {
    return {reinterpret_cast<const char*>(m_pixels.data()), m_pixels.size() * sizeof(Pixel)};
}

void Image::bleed() {
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (at(x, y).alpha == 0) {
                // Working in place is sound because the new pixel keeps alpha 0 and so has no
                // weight in the means of its neighbours.
                at(x, y) = colourAround(*this, x, y);
            }
        }
    }
}

// The target needs `border` free pixels on each side, as `at` checks no bounds, and the image at
// least one pixel each way for the clamp. With width 10 and border 2, x runs from -2 to 11 and
// reads columns 0, 0, 0 to 9, 9, 9.
void Image::pasteExtruded(const Image& image, int left, int top, int border) {
    for (int y = -border; y < image.height() + border; ++y) {
        for (int x = -border; x < image.width() + border; ++x) {
            at(left + x, top + y) = image.at(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
        }
    }
}

} // namespace bake
