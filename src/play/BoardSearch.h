#pragma once

#include <functional>
#include <optional>

#include "play/BoardMap.h"

// The searches that the rules make on a board. None of them changes it, and each of them ends.
namespace hexpot {

/// Whether cells can hang from this type.
constexpr bool isAnchor(BallType type) {
    return type == BallType::CeilingAnchor || type == BallType::Anchor || type == BallType::Boss;
}

/// Whether a meteor or the butterfly elf may pick this cell.
bool isSpellTarget(const Bubble& cell);

/// The colours that are left, in the key order of the first cell of each.
std::vector<BallType> coloursOn(const BoardMap& board);

/// Calls `visit(cell, index)` for each of the places that is taken, with its index among all of them.
template <class Visit>
void forEachCellAt(const BoardMap& board, const std::vector<Vec2>& places, Visit visit) {
    for (int index = 0; index < std::ssize(places); ++index) {
        if (Bubble* cell = board.at(places[index])) {
            visit(cell, index);
        }
    }
}

// Floods. A flood lists its seeds first and then the cells it reached, ring by ring.

/// The cells that pop with a ball. A rainbow takes every colour it touches; a cell under a cloud passes nothing on.
Bubbles matchingGroup(const BoardMap& board, Bubble* ball);
/// The cell and all of its type that are joined to it.
Bubbles groupOfType(const BoardMap& board, Bubble* cell);
/// Every such group of one type, by the key order of their first cells.
std::vector<Bubbles> groupsOfType(const BoardMap& board, BallType type);
/// The anchors and all that hangs from them.
Bubbles check_drop(const BoardMap& board, const Bubbles& anchors);
/// The cells of the board that are not in the list, in key order.
Bubbles cellsOtherThan(const BoardMap& board, const Bubbles& listed);
/// The cells that a shot from below can touch, in key order.
Bubbles exposedCells(const BoardMap& board);

// Landing. Points are in the board node's space.

/// The last of the cells that lies within reach of the point, or null.
Bubble* lastInReach(const Bubbles& cells, Vec2 point, float reach);
/// The free place beside the hit cell that is nearest to the point, or else the nearest beside any cell.
Vec2 landingPlace(const BoardMap& board, const Bubble& hit, Vec2 point);

/// Up to `count` different free places that pass the test: first those beside the seeds, then those beside them.
std::vector<Vec2> freePlacesAround(const BoardMap& board, std::vector<Vec2> seeds, int count,
                                   const std::function<bool(Vec2)>& allowed);

// Lists and groups of cells

/// Removes from a list, and returns, the cells that have left the board or are no longer of the type.
Bubbles takeOutLost(Bubbles& cells, const BoardMap& board, BallType type);

template <class T>
T takeAt(std::vector<T>& list, std::size_t index) {
    T taken = std::move(list.at(index));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

/// The cell of the lowest row that lies furthest right. The group must not be empty.
Bubble* bottomRightCell(const Bubbles& group);
/// The index of the group that holds the cell.
std::optional<std::size_t> groupHolding(const std::vector<Bubbles>& groups, const Bubble* cell);

} // namespace hexpot
