#include "play/AimPath.h"

#include <limits>

#include "board/Grid.h"

namespace hexpot {
namespace {

constexpr int kStride = 20;
constexpr int kStridesPerDot = 3;
/// Several times what the flattest shot needs to cross the screen from bottom to top.
constexpr int kMostStrides = 2000;
/// A ray that comes down to this share of the height has missed.
constexpr float kLowerLimit = 0.234375f;

/// The area in which the centre of a ball can be.
struct Bounds {
    float left;
    float right;
    float top;

    bool atWall(Vec2 point) const { return point.x <= left || point.x >= right; }
    bool atTop(Vec2 point) const { return point.y >= top; }
    bool atEdge(Vec2 point) const { return atWall(point) || atTop(point); }
};

Vec2 turnAtTop(Vec2 direction) {
    if (direction.x == direction.y) {
        return -direction;
    }
    return direction.x > direction.y ? Vec2{-direction.x, direction.y} : Vec2{direction.x, -direction.y};
}

/// One stride, or pixel by pixel up to an edge that it would cross.
Vec2 advance(Vec2 point, Vec2 direction, const Bounds& bounds) {
    if (const Vec2 ahead = point + direction * kStride; !bounds.atEdge(ahead)) {
        return ahead;
    }
    for (int pixel = 0; pixel < kStride; ++pixel) {
        point += direction;
        if (bounds.atEdge(point)) {
            break;
        }
    }
    return point;
}

} // namespace

AimPath traceAim(Vec2 launcher, Vec2 direction, bool aroundWheel, const std::function<Bubble*(Vec2)>& cellAt) {
    const Size screen = visibleSize();
    const Bounds bounds{ballRadius(), screen.width - ballRadius(),
                        aroundWheel ? playfieldTop() - ballRadius() : std::numeric_limits<float>::max()};
    if (direction.y < 0) {
        direction = -direction;
    }

    AimPath path;
    Vec2 point = launcher + direction * kStride;
    bool reflected = false;
    bool topReflected = false;
    for (int stride = 1; stride <= kMostStrides; ++stride) {
        path.target = cellAt(point);
        path.end = point;
        path.heading = direction;
        if (path.target || point.y < kLowerLimit * screen.height || (topReflected && bounds.atTop(point))) {
            break;
        }
        reflected |= bounds.atEdge(point);
        if (bounds.atTop(point)) {
            topReflected = true;
            direction = turnAtTop(direction);
        } else if (bounds.atWall(point)) {
            direction.x = point.x <= bounds.left ? std::abs(direction.x) : -std::abs(direction.x);
        }
        point = advance(point, direction, bounds);
        if (stride % kStridesPerDot == 0) {
            path.dots.push_back(point);
            path.directDots += reflected ? 0 : 1;
        }
    }
    return path;
}

} // namespace hexpot
