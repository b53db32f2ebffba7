/*
 * Deals random colours, clamping the count to 1 to 5 first.
 */
#include "board/BallType.h"

#include <algorithm>

#include "services/Random.h"

namespace hexpot {

BallType randomColour(int colours) {
    return static_cast<BallType>(randomBelow(std::clamp(colours, 1, kColourCount)));
}

} // namespace hexpot
