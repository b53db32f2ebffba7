#pragma once

#include <functional>

#include "play/BoardMap.h"

namespace hexpot {

/// The way that the aiming guide expects a shot to take.
struct AimPath {
    /// The cell at which it ends; null when it meets none.
    Bubble* target = nullptr;
    /// Evenly spaced points along it.
    std::vector<Vec2> dots;
    /// How many of the dots come before the first reflection.
    std::size_t directDots = 0;
    /// The point at which it meets the target, and the heading there.
    Vec2 end;
    Vec2 heading;
};

/// What the march needs to know of the ball and the board.
struct AimRules {
    /// The ball reflects off the top, as around a wheel.
    bool bouncesAtTop = false;
    /// Above this height nothing can stop the ball.
    float ceiling = 0;
    /// The cell that stops the ball at a point of its way, or null.
    std::function<Bubble*(Vec2)> cellAt;
};

/// Follows the way that a ball fired from the launcher takes, off the walls, and asks `cellAt` at each point at which
/// the ball is tested, until a cell stops it or it is lost. A downward direction is reversed.
AimPath traceAim(Vec2 launcher, Vec2 direction, const AimRules& rules);

} // namespace hexpot
