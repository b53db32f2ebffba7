#pragma once

#include <cstdint>

namespace engine {

constexpr int kOpaque = 255;

/// An 8-bit colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    constexpr bool operator==(const Color&) const = default;
    /// The same colour with its alpha scaled by a factor, which is held within 0 to 1.
    Color faded(float factor) const;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

/// The nearest 8-bit channel value.
std::uint8_t toChannel(float value);
/// The colour a fraction of the way from one to the other.
Color mix(Color from, Color to, float fraction);
/// One colour filtered through the other.
Color modulate(Color first, Color second);

} // namespace engine
