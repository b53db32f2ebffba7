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

/// Marches a ray from the launcher, off the side walls and, around a wheel, once off the top, until `cellAt` finds a
/// cell at one of its points. A downward direction is reversed.
AimPath traceAim(Vec2 launcher, Vec2 direction, bool aroundWheel, const std::function<Bubble*(Vec2)>& cellAt);

} // namespace hexpot
