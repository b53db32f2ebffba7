#include "play/AimPath.h"

#include "board/Flight.h"
#include "board/Grid.h"

namespace hexpot {
namespace {

/// From the launcher to the first dot, and between two dots, in tests of the ball.
constexpr int kTestsToFirstDot = 4;
constexpr int kTestsPerDot = 3;
/// Many times what the flattest shot needs to cross the screen from bottom to top and back.
constexpr int kMostPixels = 40'000;
/// A ray that comes down to this share of the height has missed.
constexpr float kLowerLimit = 0.234375f;

} // namespace

AimPath traceAim(Vec2 launcher, Vec2 direction, const AimRules& rules) {
    const FlightBounds bounds(rules.ceiling);
    // As the ball flies, pixel by pixel, but without its picture.
    Vec2 point = launcher;
    Vec2 velocity = direction.y < 0 ? -direction : direction;
    int pixelsSinceTest = 0;
    int tests = 0;
    bool reflected = false;
    AimPath path;
    for (int pixel = 0; pixel < kMostPixels; ++pixel) {
        const Meeting meeting = bounds.meet(point, velocity, rules.bouncesAtTop);
        if (meeting == Meeting::End) {
            break;
        }
        reflected |= meeting != Meeting::Nothing;
        point = point + velocity;
        if (!bounds.isTestPoint(point, velocity, rules.bouncesAtTop, pixelsSinceTest)) {
            continue;
        }
        if (++tests >= kTestsToFirstDot && (tests - kTestsToFirstDot) % kTestsPerDot == 0) {
            path.dots.push_back(point);
            path.directDots += reflected ? 0 : 1;
        }
        path.target = rules.cellAt(point);
        path.end = point;
        path.heading = velocity;
        if (path.target || point.y < kLowerLimit * visibleSize().height) {
            break;
        }
    }
    return path;
}

} // namespace hexpot
