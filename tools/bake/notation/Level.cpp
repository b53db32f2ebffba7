/*
 * Works out which cells touch on the staggered grid, gathers them into groups, and writes a level
 * in the game's own format. Groups are found by walking from neighbour to neighbour, and the
 * number of targets is the number of such groups. The files hold the bare values of the enums, so
 * renumbering those changes what is written.
 */
#include "notation/Level.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

namespace notation {
namespace {

/// Where a wheel's anchor stands on the screen's grid. Level files count from that grid's corner.
constexpr Spot kWheelOffset{5, 6};

} // namespace

std::array<Spot, 6> Spot::neighbours() const {
    // This is the column of the left one of the two neighbours above and below. From column 3
    // these are columns 2 and 3 in an even row, but 3 and 4 in an odd one, which lies half a cell
    // to the right.
    const int left = column + indent() - 1;
    return {{{left, row - 1},
             {left + 1, row - 1},
             {column - 1, row},
             {column + 1, row},
             {left, row + 1},
             {left + 1, row + 1}}};
}

std::string_view nameOf(Mode mode) {
    constexpr std::array<std::string_view, 4> kNames{"classic", "save", "wheel", "hit"};
    // The names stand in the order of the enum's values; a value beyond them throws.
    return kNames.at(static_cast<std::size_t>(mode));
}

std::vector<std::vector<Cell>> groupsOf(const Level& level, Kind kind) {
    std::map<Spot, Cell> ungrouped;
    for (const Cell& cell : level.cells) {
        if (cell.kind == kind) {
            ungrouped.emplace(cell.spot, cell);
        }
    }

    std::vector<std::vector<Cell>> groups;
    while (!ungrouped.empty()) {
        // Taking a cell out of the map as it joins a group keeps it from being found twice.
        std::vector<Cell> group{ungrouped.extract(ungrouped.begin()).mapped()};
        // The group grows while it is walked, hence an index rather than iterators, which growth
        // could invalidate.
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (const Spot& spot : group[next].spot.neighbours()) {
                if (const auto found = ungrouped.extract(spot)) {
                    group.push_back(found.mapped());
                }
            }
        }
        // The map orders spots by column first, so reading order needs a sort of its own.
        std::ranges::sort(group, {}, [](const Cell& cell) { return std::pair(cell.spot.row, cell.spot.column); });
        groups.push_back(std::move(group));
    }
    return groups;
}

int countTargets(const Level& level) {
    if (level.mode != Mode::Save && level.mode != Mode::Hit) {
        return 0;
    }
    // Touching animals count as one target, and so do touching boss cells.
    return static_cast<int>(groupsOf(level, level.mode == Mode::Save ? Kind::Animal : Kind::Boss).size());
}

std::string fileNameOf(int levelNumber) {
    std::ostringstream name;
    // Level 7 becomes "Level_007.csv".
    name << "LevelData/Level_" << std::setfill('0') << std::setw(3) << levelNumber << ".csv";
    return name.str();
}

std::string toCsv(const Level& level) {
    // A wheel's cell at (-1, 2) is written as (4, 8). The row offset is even, so indented rows
    // stay indented.
    const Spot offset = level.mode == Mode::Wheel ? kWheelOffset : Spot();
    std::ostringstream csv;
    csv << "mode,shots,colours,goal,star1,star2,star3,columnOffset,rowOffset\n"
        << static_cast<int>(level.mode) << ',' << level.shots << ',' << level.colours << ',' << level.goal << ',';
    for (const int score : level.stars) {
        csv << score << ',';
    }
    csv << offset.column << ',' << offset.row << "\ntype,column,row,attribute\n";
    for (const Cell& cell : level.cells) {
        csv << static_cast<int>(cell.kind) << ',' << cell.spot.column + offset.column << ','
            << cell.spot.row + offset.row << ",0\n";
    }
    return csv.str();
}

} // namespace notation
