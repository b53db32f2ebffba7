/*
 * Stores the cells in an ordered map from column and row, with a counted reference to each, and
 * copies lists out of it in key order. Both insert and EraseBubble work out the key from the
 * cell's m_point, so that must not move to another place while the cell is on the board.
 */
#include "play/BoardMap.h"

#include "board/AlgorithmFunc.h"

namespace hexpot {

void sortByKey(Bubbles& cells) {
    std::ranges::sort(cells, {}, [](const Bubble* cell) { return gridKey(cell->m_point); });
}

Bubble* BoardMap::at(Vec2 place) const {
    const auto entry = m_cells.find(gridKey(place));
    return entry == m_cells.end() ? nullptr : entry->second.get();
}

int BoardMap::lowestRow() const {
    int lowest = 0;
    for (const auto& [key, cell] : m_cells) {
        lowest = std::max(lowest, key.second);
    }
    return lowest;
}

bool BoardMap::insert(Bubble* cell) {
    ++m_revision;
    return m_cells.emplace(gridKey(cell->m_point), cell).second;
}

bool BoardMap::EraseBubble(const Bubble* cell) {
    if (!holds(cell)) {
        return false;
    }
    ++m_revision;
    m_cells.erase(gridKey(cell->m_point));
    return true;
}

Bubbles BoardMap::cells() const {
    return select([](const Bubble&) { return true; });
}

// Keys sort by column first, so a row is scattered through the map and the whole of it is walked.
Bubbles BoardMap::row(int row) const {
    return select([row](const Bubble& cell) { return rowOf(cell) == row; });
}

Bubbles BoardMap::cellsAt(const std::vector<Vec2>& places) const {
    Bubbles found;
    found.reserve(places.size());
    for (const Vec2 place : places) {
        if (Bubble* cell = at(place)) {
            found.emplace_back(cell);
        }
    }
    return found;
}

Bubbles BoardMap::neighbours(Vec2 place) const {
    return cellsAt(AlgorithmFunc::GetRoundPosVt(place));
}

} // namespace hexpot
