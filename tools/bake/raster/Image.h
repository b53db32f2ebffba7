#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Pixels with straight alpha, in rows from the top.
class Image {
public:
    explicit Image(PixelSize size);
    Image(PixelSize size, std::string_view bytes);

    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    Pixel& at(int x, int y) { return m_pixels[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return m_pixels[indexOf(x, y)]; }
    std::string bytes() const;

    /// Gives the transparent pixels along a shape the shape's colour, so that filtering mixes in no black.
    void bleed();

    /// Copies an image to (left, top) and repeats its outermost pixels `border` times all round it.
    void pasteExtruded(const Image& image, int left, int top, int border);

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * m_size.width + x; }

    PixelSize m_size;
    std::vector<Pixel> m_pixels;
};

} // namespace bake
