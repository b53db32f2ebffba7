/*
 * Blends, filters and fades colours channel by channel; results in floats pass through toChannel,
 * which holds them within 0 to 255.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::uint8_t toChannel(float value) {
    // NaN fails the test too and gives 0.
    return value > 0 ? static_cast<std::uint8_t>(std::lrint(std::min(value, 255.0f))) : 0;
}

Color Color::faded(float factor) const {
    return {r, g, b, toChannel(static_cast<float>(a) * std::min(factor, 1.0f))};
}

Color mix(Color from, Color to, float fraction) {
    const auto between = [fraction](float first, float last) { return toChannel(first + (last - first) * fraction); };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

Color modulate(Color first, Color second) {
    // The division rounds down: 128 with 128 gives 64, while 255 leaves the other value unchanged.
    const auto product = [](int left, int right) { return static_cast<std::uint8_t>(left * right / 255); };
    return {product(first.r, second.r), product(first.g, second.g), product(first.b, second.b),
            product(first.a, second.a)};
}

} // namespace engine
