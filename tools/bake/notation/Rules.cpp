/*
 * Checks a parsed level against twelve rules and throws a `LevelError` for the first one it
 * breaks. `checkRules` walks the table `kRules`; a rule's function takes the level and returns an
 * empty `Verdict` if the rule holds, or a `Breach` with the reason and, where a cell is at fault,
 * that cell's line. The functions share no state, but their order counts, as later ones lean on
 * what earlier ones have refused. Shapes are judged on sets of spots and on the groups that
 * `groupsOf` returns.
 */
#include "notation/Rules.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>

namespace notation {
namespace {

constexpr int kLastLevel = 200;
// The texts of the breaches spell out this limit and the two below as words or digits, so a change
// here needs one there too.
constexpr int kLeastShots = 3;
constexpr int kMostRings = 4;
constexpr int kLastRowOfFirstView = 6;

struct Breach {
    Breach(std::string why) : reason(std::move(why)) {}
    Breach(const Cell& cell, const std::string& why)
        : reason("column " + std::to_string(cell.spot.column) + ", row " + std::to_string(cell.spot.row) + ' ' + why),
          line(cell.line) {}

    // Worded to follow the rule's name and a colon, as `checkRules` puts it: "shots": a level has
    // at least three.
    std::string reason;
    // Empty when the level as a whole is at fault; the error then points to the level's own line.
    std::optional<int> line;
};

using Verdict = std::optional<Breach>;

// Reports the first wrong cell in the order of `level.cells`, however many there are.
template <typename Test>
Verdict refuseCells(const Level& level, const std::string& why, Test isWrong) {
    const auto wrong = std::ranges::find_if(level.cells, isWrong);
    return wrong == level.cells.end() ? Verdict() : Breach(*wrong, why);
}

Verdict require(bool holds, const std::string& why) {
    return holds ? Verdict() : Breach(why);
}

bool isWheel(const Level& level) {
    return level.mode == Mode::Wheel;
}

// An indented row holds fewer cells by its indent, so its last column comes earlier.
bool isInsideRows(Spot spot) {
    return spot.row >= 0 && spot.column >= 0 && spot.column < kRowWidth - spot.indent();
}

// The distance in cells from row 0, column 0 on the hexagonal grid. Sideways distance is counted
// in half cells, and a step to another row covers one of them for free, so just the surplus costs
// further steps, two halves each. Row 2, column 3 with indent 0 gives 6 half cells: 2 + (6 - 2) /
// 2 = ring 4.
int ringOf(Spot spot) {
    const int rows = std::abs(spot.row);
    const int halfCells = std::abs(2 * spot.column + spot.indent());
    return rows + std::max(0, halfCells - rows) / 2;
}

std::set<Spot> spotsOf(const std::vector<Cell>& cells) {
    std::set<Spot> spots;
    for (const Cell& cell : cells) {
        spots.insert(cell.spot);
    }
    return spots;
}

// Takes the middle of the list for the centre: in a hexagon listed row by row, two cells above and
// one to the left come before it, which makes it index 3 of 7. The size test rules out extra
// cells. The group must not be empty.
bool isHexagon(const std::vector<Cell>& group) {
    const std::set<Spot> spots = spotsOf(group);
    const auto ring = group[group.size() / 2].spot.neighbours();
    return group.size() == ring.size() + 1 &&
           std::ranges::all_of(ring, [&](Spot spot) { return spots.contains(spot); });
}

// Expects the apex at the front of the group, so the cells must be listed from the top row down.
// Comparing whole sets refuses extra cells as well as absent ones.
bool isApexUpTriangle(const std::vector<Cell>& group) {
    const auto [upperLeft, upperRight, left, right, lowerLeft, lowerRight] = group.front().spot.neighbours();
    return spotsOf(group) == std::set{group.front().spot, lowerLeft, lowerRight};
}

Verdict checkNumber(const Level& level) {
    return require(level.number >= 1 && level.number <= kLastLevel,
                   "levels run from 1 to " + std::to_string(kLastLevel));
}

Verdict checkShots(const Level& level) {
    return require(level.shots >= kLeastShots, "a level has at least three");
}

Verdict checkColours(const Level& level) {
    // The count itself comes first, since the cells are then measured against it.
    if (level.colours < 1 || level.colours > kMostColours) {
        return Breach("a level has one to five");
    }
    return refuseCells(level, "has a colour beyond the colour count (the order is B G R Y V)", [&](const Cell& cell) {
        // Kinds up to `Violet` are the colours, numbered in that order. With a count of 3, the
        // values 0 to 2 pass and higher colours are refused; kinds after `Violet` are exempt.
        return cell.kind <= Kind::Violet && static_cast<int>(cell.kind) >= level.colours;
    });
}

Verdict checkStars(const Level& level) {
    const auto [one, two, three] = level.stars;
    return require(0 < one && one < two && two < three, "the scores must rise from above 0");
}

// A wheel is exempt because its cells lie round a centre, where rows and columns may be negative;
// `checkWheel` limits them by ring instead.
Verdict checkRowWidths(const Level& level) {
    return refuseCells(level, "lies outside its row",
                       [&](const Cell& cell) { return !isWheel(level) && !isInsideRows(cell.spot); });
}

Verdict checkFirstView(const Level& level) {
    const auto isColourInView = [](const Cell& cell) {
        // These kinds count as colour cells here, so a view with nothing but a cloud in it passes.
        const bool turnsIntoColour = cell.kind == Kind::Cloud || cell.kind == Kind::Bat || cell.kind == Kind::SeaHorse;
        return (cell.kind <= Kind::Violet || turnsIntoColour) && cell.spot.row <= kLastRowOfFirstView;
    };
    return require(isWheel(level) || std::ranges::any_of(level.cells, isColourInView),
                   "rows 0 to 6 need a colour cell");
}

Verdict checkWheel(const Level& level) {
    if (!isWheel(level)) {
        return {};
    }
    // `checkGoal` relies on this: with exactly one anchor, a second cell in the list must be
    // something else.
    if (std::ranges::count(level.cells, Kind::Anchor, &Cell::kind) != 1) {
        return Breach("a wheel has exactly one anchor, its centre");
    }
    return refuseCells(level, "lies beyond the fourth ring",
                       [](const Cell& cell) { return ringOf(cell.spot) > kMostRings; });
}

// Spreads outwards from the cells that hold themselves, moving spots from `loose` to `held`;
// whatever stays loose has no chain of neighbours to a support. Supports are anchors, bosses and,
// except on a wheel, the cells of row 0.
Verdict checkHanging(const Level& level) {
    std::set<Spot> loose = spotsOf(level.cells);
    std::vector<Spot> held;
    const auto hold = [&](Spot spot) {
        // Erasing succeeds once per spot, so no spot is queued twice and the search ends.
        // Neighbours without a cell were not in the set and drop out here.
        if (loose.erase(spot) > 0) {
            held.push_back(spot);
        }
    };
    for (const Cell& cell : level.cells) {
        if (cell.kind == Kind::Anchor || cell.kind == Kind::Boss || (!isWheel(level) && cell.spot.row == 0)) {
            hold(cell.spot);
        }
    }
    // Goes by index because `hold` appends to `held` during the loop, which may move its storage
    // and would break iterators.
    for (std::size_t next = 0; next < held.size(); ++next) {
        std::ranges::for_each(held[next].neighbours(), hold);
    }
    return refuseCells(level, "hangs from no anchor", [&](const Cell& cell) { return loose.contains(cell.spot); });
}

Verdict checkBosses(const Level& level) {
    for (const std::vector<Cell>& group : groupsOf(level, Kind::Boss)) {
        if (level.mode != Mode::Hit) {
            return Breach(group.front(), "is a boss outside hit mode");
        }
        // The front cell stands for the group's top row, so a hexagon that touches row 0 is
        // refused. Two hexagons in one group make fourteen cells and fail the size test.
        if (!isHexagon(group) || group.front().spot.row == 0) {
            return Breach(group.front(), "is not part of a separate seven-cell hexagon below row 0");
        }
    }
    return {};
}

Verdict checkAnimals(const Level& level) {
    for (const std::vector<Cell>& group : groupsOf(level, Kind::Animal)) {
        if (level.mode != Mode::Save) {
            return Breach(group.front(), "is an animal outside save mode");
        }
        // Size 1 is tested first and needs no shape. A pair, or a triangle with its apex down,
        // matches none of the three forms.
        if (group.size() != 1 && !isApexUpTriangle(group) && !isHexagon(group)) {
            return Breach(group.front(), "is not part of a separate single, apex-up triangle or hexagon");
        }
    }
    return {};
}

Verdict checkGoal(const Level& level) {
    if (level.mode == Mode::Classic) {
        const auto inTopRow = std::ranges::count(level.cells, 0, [](const Cell& cell) { return cell.spot.row; });
        // With 8 cells in a row of 11, 3 gaps are there from the start, so the goal must be 4 to
        // 11. An empty row 0 leaves no goal that passes.
        const auto gaps = kRowWidth - inTopRow;
        return require(level.goal > gaps && level.goal <= kRowWidth,
                       "it must be above the " + std::to_string(gaps) + " gaps that row 0 starts with, and at most 11");
    }
    if (isWheel(level)) {
        return require(level.goal == 1 && level.cells.size() > 1,
                       "it is 1, and the anchor must start with cells on it");
    }
    const int targets = countTargets(level);
    // The test for zero keeps a board without targets from passing with a goal of 0.
    return require(targets > 0 && level.goal == targets,
                   "it is the number of animals or bosses, at least 1; the board has " + std::to_string(targets));
}

// Empty spots in a gear's ring are fine as long as they lie inside the rows. Outside wheel mode a
// gear in row 0 or column 0 is therefore refused, since part of its ring would have row or column
// -1.
Verdict checkGears(const Level& level) {
    std::set<Spot> immovable;
    for (const Cell& cell : level.cells) {
        if (cell.kind == Kind::Boss || cell.kind == Kind::Anchor || cell.kind == Kind::Animal ||
            cell.kind == Kind::Gear) {
            immovable.insert(cell.spot);
        }
    }
    const auto jams = [&](Spot spot) { return immovable.contains(spot) || (!isWheel(level) && !isInsideRows(spot)); };
    return refuseCells(
        level, "is a gear whose ring leaves the rows or holds a boss, animal, anchor or gear",
        [&](const Cell& cell) { return cell.kind == Kind::Gear && std::ranges::any_of(cell.spot.neighbours(), jams); });
}

struct Rule {
    const char* name;
    Verdict (*check)(const Level&);
};

// The order decides which breach is reported when there are several. "row widths" stands before
// "first view", which tests no lower bound for rows, and "wheel" before "goal", which counts on
// the single anchor. The array size must match the entries: a spare one would hold a null function
// that `checkRules` calls.
constexpr std::array<Rule, 12> kRules{{
    {"number", checkNumber},
    {"shots", checkShots},
    {"colours", checkColours},
    {"stars", checkStars},
    {"row widths", checkRowWidths},
    {"first view", checkFirstView},
    {"wheel", checkWheel},
    {"bosses", checkBosses},
    {"animals", checkAnimals},
    {"hanging", checkHanging},
    {"gears", checkGears},
    {"goal", checkGoal},
}};

} // namespace

void checkRules(const Level& level) {
    for (const Rule& rule : kRules) {
        if (const Verdict breach = rule.check(level)) {
            throw LevelError(
                breach->line.value_or(level.line),
                "level " + std::to_string(level.number) + " breaks the rule \"" + rule.name + "\": " + breach->reason);
        }
    }
}

} // namespace notation
