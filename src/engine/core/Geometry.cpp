/*
 * Builds, measures and inverts affine maps, each held as two axes and an origin.
 */
#include "engine/core/Geometry.h"

#include <limits>

namespace engine {

Transform Transform::place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    Transform result{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        const float sine = std::sin(degrees * kRadiansPerDegree);
        // The signs make the turn clockwise: 90 degrees sends the x axis to (0, -1).
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // The origin is still zero here, so `apply` only scales and turns the pivot.
    result.origin = position - result.apply(pivot);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // The extents of both mapped sides add up: a unit square turned by 45 degrees measures about
    // 1.41 each way.
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {apply(rect.centre()) - size.centre(), size};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.cross(yAxis);
    // Happens when a scale is 0, for example, and dividing by it would give NaN.
    if (determinant == 0) {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        return {{}, {}, {kFar, kFar}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    result.origin = -result.apply(origin);
    return result;
}

} // namespace engine
