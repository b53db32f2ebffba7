#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "board/Bubble.h"
#include "data/Prelude.h"

namespace hexpot {

/// A list that keeps its bubbles alive, so that none can be destroyed under whoever holds the list.
using Bubbles = std::vector<RefPtr<Bubble>>;

inline bool contains(const Bubbles& list, const Bubble* bubble) {
    return std::find(list.begin(), list.end(), bubble) != list.end();
}

inline int rowOf(const Bubble& cell) {
    return static_cast<int>(cell.get_m_point().y);
}

/// Column and row. Their order, by column first, is the "key order" in which the rules walk the board.
using GridKey = std::pair<int, int>;

inline GridKey gridKey(Vec2 place) {
    return {static_cast<int>(place.x), static_cast<int>(place.y)};
}

void sortByKey(Bubbles& cells);

/// The cells of the board, each under the place that its `m_point` names.
class BoardMap {
public:
    /// Null for a free place.
    Bubble* at(Vec2 place) const;
    /// Whether this very bubble is on the board, and not merely some cell at its place.
    bool holds(const Bubble* cell) const { return at(cell->m_point) == cell; }
    std::size_t size() const { return m_cells.size(); }
    /// The greatest row of any cell, and at least 0.
    int lowestRow() const;
    /// Changes whenever a cell comes or goes.
    unsigned revision() const { return m_revision; }

    /// False, and no change, when the place is taken.
    bool insert(Bubble* cell);
    /// False when it was not on the board. Another cell that has taken its place stays.
    bool EraseBubble(const Bubble* cell);

    // Each gives a list of its own, so the board may change while that is walked.

    /// In key order.
    template <class Test>
    Bubbles select(Test test) const {
        Bubbles found;
        for (const auto& [key, cell] : m_cells) {
            if (test(*cell)) {
                found.push_back(cell);
            }
        }
        return found;
    }
    Bubbles cells() const;
    Bubbles row(int row) const;
    /// The cells at those of the places that are taken, in the places' order.
    Bubbles cellsAt(const std::vector<Vec2>& places) const;
    Bubbles neighbours(Vec2 place) const;

private:
    std::map<GridKey, RefPtr<Bubble>> m_cells;
    unsigned m_revision = 0;
};

} // namespace hexpot
