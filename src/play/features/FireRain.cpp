#include "play/features/FireRain.h"

#include "play/BoardSearch.h"
#include "services/Random.h"

namespace hexpot {
namespace {

constexpr int kFirstRow = 6;
constexpr int kRowsBetweenStrikes = 21;

/// The targets in the lowest row from `from` up to `to` that has any.
Bubbles targetsInLowestRow(const BoardMap& board, int from, int to) {
    Bubbles targets;
    for (int row = from; row >= to && targets.empty(); --row) {
        targets = board.select([row](const Bubble& cell) { return rowOf(cell) == row && isSpellTarget(cell); });
    }
    return targets;
}

} // namespace

Bubbles check_FireRain_ball(const BoardMap& board, LevelMode mode) {
    if (mode == LevelMode::Wheel) {
        const Bubbles targets = board.select(isSpellTarget);
        return targets.empty() ? targets : Bubbles{randomElement(targets)};
    }
    Bubbles chosen;
    const int lowestRow = board.lowestRow();
    // Each search stops short of the rows that the one before has seen, so they cannot go round in circles.
    for (int row = kFirstRow, unseen = 0;;) {
        const Bubbles targets = targetsInLowestRow(board, row, unseen);
        unseen = row + 1;
        if (!targets.empty()) {
            chosen.push_back(randomElement(targets));
            row = rowOf(*chosen.back());
        }
        if (lowestRow <= row + kRowsBetweenStrikes + 1) {
            return chosen;
        }
        row += kRowsBetweenStrikes;
    }
}

} // namespace hexpot
