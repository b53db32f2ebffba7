/*
 * Answers questions about a board: which cells are joined, which lie open from below, and where a
 * ball or a new cell can go. Searches over joined cells share one flood and differ in their
 * starting cells and their test for joining, while searches through free space keep their own
 * lists of places, as a free place has no cell to mark. The marks m_visited and m_drop_reached are
 * scratch flags on the cells themselves. They must be false when a search starts and are cleared
 * before it returns, so a join test must not start another flood.
 */
#include "play/BoardSearch.h"

#include <limits>
#include <set>

#include "board/AlgorithmFunc.h"
#include "board/Decorations.h"
#include "board/Grid.h"

namespace hexpot {
namespace {

void setMark(const Bubbles& cells, bool Bubble::*mark, bool value) {
    for (Bubble* cell : cells) {
        cell->*mark = value;
    }
}

/// Spreads from a cell to each neighbour for which `joins(cell, neighbour)` holds.
template <class Joins>
Bubbles flood(const BoardMap& board, Bubbles reached, Joins joins) {
    setMark(reached, &Bubble::m_visited, true);
    // The list is both the queue and the result. It is walked by index because emplace_back may
    // move its storage; the reference to the bubble itself stays valid.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Bubble& from = *reached[next];
        for (const Vec2 place : AlgorithmFunc::GetRoundPosVt(from.m_point)) {
            Bubble* neighbour = board.at(place);
            if (neighbour && !neighbour->m_visited && joins(from, *neighbour)) {
                neighbour->m_visited = true;
                reached.emplace_back(neighbour);
            }
        }
    }
    // Each cell that was marked is in the list, so this clears every mark that the flood has set.
    setMark(reached, &Bubble::m_visited, false);
    return reached;
}

bool isFree(const BoardMap& board, Vec2 place) {
    return !board.at(place) && !AlgorithmFunc::Check_is_outWorld(place);
}

/// The free places of a row.
std::vector<Vec2> check_first_layer(const BoardMap& board, int row) {
    std::vector<Vec2> open;
    for (int column = 0; column < kBoardColumns; ++column) {
        if (isFree(board, {column, row})) {
            open.emplace_back(column, row);
        }
    }
    return open;
}

/// Spreads from the open places through the free ones above `freeRow`, and returns the cells that it runs into.
Bubbles Check_round_enpty(const BoardMap& board, std::vector<Vec2> open, int freeRow) {
    // Holds free places and cells alike, so a cell that borders several free places is listed
    // once. The open places need no entry, since they lie in freeRow, which the row check turns
    // away.
    std::set<GridKey> seen;
    Bubbles met;
    for (std::size_t next = 0; next < open.size(); ++next) {
        for (const Vec2 place : AlgorithmFunc::GetRoundPosVt(open[next])) {
            const GridKey key = gridKey(place);
            if (key.second >= freeRow || key.second < kCeilingRow || !seen.insert(key).second) {
                continue;
            }
            if (Bubble* cell = board.at(place)) {
                met.emplace_back(cell);
            } else {
                open.push_back(place);
            }
        }
    }
    return met;
}

/// Of equally near places the first wins.
std::optional<Vec2> nearestFreeBeside(const BoardMap& board, const std::vector<Vec2>& places, Vec2 point) {
    std::optional<Vec2> nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const Vec2 place : places) {
        for (const Vec2 beside : AlgorithmFunc::GetRoundPosVt(place)) {
            const float distance = AlgorithmFunc::Enter_pos_Back_pos(beside).distance(point);
            // Distance comes first, so the board is asked only about places that would win.
            if (distance < shortest && isFree(board, beside)) {
                shortest = distance;
                nearest = beside;
            }
        }
    }
    return nearest;
}

} // namespace

bool isSpellTarget(const Bubble& cell) {
    // A cell without life can still be on the board, and must not be picked.
    return cell.m_life > 0 &&
           (isColour(cell.m_type) || cell.m_type == BallType::BlackHole || cell.m_type == BallType::ThreeEyes);
}

std::vector<BallType> coloursOn(const BoardMap& board) {
    std::vector<BallType> colours;
    for (const Bubble* cell : board.cells()) {
        if (isColour(cell->m_type) && std::ranges::count(colours, cell->m_type) == 0) {
            colours.push_back(cell->m_type);
        }
    }
    return colours;
}

Bubbles matchingGroup(const BoardMap& board, Bubble* ball) {
    // The test looks one way, from the cell already reached. A rainbow that touches cells of two
    // colours takes both, and each of them then spreads only through its own type. The comparison
    // with Lava relies on the order of the BallType values. A clouded cell can be reached itself,
    // but the spread stops there.
    return flood(board, {ball}, [](const Bubble& from, const Bubble& to) {
        const bool alike = from.m_type == BallType::Rainbow ? to.m_type <= BallType::Lava : to.m_type == from.m_type;
        return alike && !from.childNamed(decoration::kCloud);
    });
}

Bubbles groupOfType(const BoardMap& board, Bubble* cell) {
    return flood(board, {cell}, [](const Bubble& from, const Bubble& to) { return to.m_type == from.m_type; });
}

std::vector<Bubbles> groupsOfType(const BoardMap& board, BallType type) {
    std::vector<Bubbles> groups;
    for (Bubble* cell : board.select([type](const Bubble& any) { return any.m_type == type; })) {
        // Tests whether there is an index at all, so a cell in group 0 counts as found. Each group
        // is thus flooded once, from its first cell.
        if (!groupHolding(groups, cell)) {
            groups.push_back(groupOfType(board, cell));
        }
    }
    return groups;
}

Bubbles check_drop(const BoardMap& board, const Bubbles& anchors) {
    // Any neighbour joins, so handing the result to cellsOtherThan leaves the cells that hang from
    // no anchor.
    return flood(board, anchors, [](const Bubble&, const Bubble&) { return true; });
}

Bubbles cellsOtherThan(const BoardMap& board, const Bubbles& listed) {
    // Marking the listed cells spares a search of the list for every cell on the board.
    setMark(listed, &Bubble::m_drop_reached, true);
    Bubbles others = board.select([](const Bubble& cell) { return !cell.m_drop_reached; });
    setMark(listed, &Bubble::m_drop_reached, false);
    return others;
}

Bubbles exposedCells(const BoardMap& board) {
    // One row below the lowest cell nothing is taken. With a lowest row of 7 the spread starts
    // from row 8 and climbs through gaps in row 7 and above, so a cell behind a closed wall is not
    // met.
    const int freeRow = board.lowestRow() + 1;
    Bubbles exposed = Check_round_enpty(board, check_first_layer(board, freeRow), freeRow);
    // The spread meets cells in order of its own steps, whereas lastInReach depends on the order
    // of its list.
    sortByKey(exposed);
    return exposed;
}

Bubble* lastInReach(const Bubbles& cells, Vec2 point, float reach) {
    const auto found = std::find_if(cells.rbegin(), cells.rend(), [&](const Bubble* cell) {
        const Vec2 gap = cell->position() - point;
        // Compares squares, which needs no root: a gap of (24, 32) gives 1600 and is just within a
        // reach of 40. A negative reach would act like a positive one.
        return gap.dot(gap) <= reach * reach;
    });
    return found == cells.rend() ? nullptr : found->get();
}

Vec2 landingPlace(const BoardMap& board, const Bubble& hit, Vec2 point) {
    if (const std::optional<Vec2> place = nearestFreeBeside(board, {hit.m_point}, point)) {
        return *place;
    }
    // Nothing beside the hit cell is free, so the search widens to the surroundings of every cell.
    std::vector<Vec2> taken;
    for (const Bubble* cell : board.cells()) {
        taken.push_back(cell->m_point);
    }
    // There is always room below the lowest cell.
    return nearestFreeBeside(board, taken, point).value();
}

std::vector<Vec2> freePlacesAround(const BoardMap& board, std::vector<Vec2> seeds, int count,
                                   const std::function<bool(Vec2)>& allowed) {
    std::vector<Vec2> found;
    // The seeds are a copy that grows with each place found, so the spread passes only through
    // allowed places. When these run out, the list stays shorter than count; a count of 0 gives an
    // empty one.
    for (std::size_t next = 0; next < seeds.size() && std::ssize(found) < count; ++next) {
        for (const Vec2 place : AlgorithmFunc::GetRoundPosVt(seeds[next])) {
            const bool wanted = std::ssize(found) < count && std::ranges::find(found, place) == found.end();
            if (wanted && isFree(board, place) && allowed(place)) {
                found.push_back(place);
                seeds.push_back(place);
            }
        }
    }
    return found;
}

Bubbles takeOutLost(Bubbles& cells, const BoardMap& board, BallType type) {
    // The stable form keeps both the remaining and the lost cells in their former order.
    const auto firstLost = std::stable_partition(
        cells.begin(), cells.end(), [&](const Bubble* cell) { return board.holds(cell) && cell->m_type == type; });
    // Copied before the erase, so that the references in the new list keep the lost cells alive.
    Bubbles lost(firstLost, cells.end());
    cells.erase(firstLost, cells.end());
    return lost;
}

Bubble* bottomRightCell(const Bubbles& group) {
    // Compares the row first and then the column: of (2, 5), (4, 5) and (6, 4) it picks (4, 5).
    return *std::ranges::max_element(group, {},
                                     [](const Bubble* cell) { return std::pair(cell->m_point.y, cell->m_point.x); });
}

std::optional<std::size_t> groupHolding(const std::vector<Bubbles>& groups, const Bubble* cell) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (contains(groups[index], cell)) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace hexpot
