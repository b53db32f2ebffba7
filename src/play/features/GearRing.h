#pragma once

#include "play/BoardMap.h"

namespace hexpot {

/// A cell that a gear carries to the next place of its ring.
struct GearMove {
    RefPtr<Bubble> cell;
    Vec2 to;
};

/// One clockwise step of the ring round a gear. A cell that is too big to move stays, as does one of `alreadyMoved`,
/// and the cells behind it wait, so no two cells ever share a place. A move may lead off the board.
std::vector<GearMove> turnRing(const BoardMap& board, Vec2 gear, const Bubbles& alreadyMoved);

} // namespace hexpot
