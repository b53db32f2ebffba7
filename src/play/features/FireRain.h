#pragma once

#include "data/GameTypes.h"
#include "play/BoardMap.h"

namespace hexpot {

/// The cells that the yellow potion's meteors strike: one near the top and one more for each further 21 rows, or a
/// single cell of a wheel. A board without a fit cell there gets none.
Bubbles check_FireRain_ball(const BoardMap& board, LevelMode mode);

} // namespace hexpot
