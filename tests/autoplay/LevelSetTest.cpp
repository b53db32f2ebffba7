// The rules that hold for the levels as a whole. Those for a single level are the baker's.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "autoplay/Game.h"
#include "autoplay/LevelSources.h"
#include "autoplay/Report.h"
#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "data/GameTypes.h"
#include "driver/game/LevelDriver.h"
#include "services/SaveNotice.h"

namespace hexpot::autoplay {
namespace {

using notation::Kind;
using notation::Mode;

// Each test reads the whole set again. The levels are ordered by number, which the tests rely on
// when they look for the first level of some sort or walk through a range.
class LevelSetTest : public testing::Test {
protected:
    // The numbers come out in ascending order, so the front is the level that introduces the kind.
    // The list is empty if no level has it.
    std::vector<int> levelsWith(Kind kind) const {
        std::vector<int> numbers;
        for (const auto& [number, level] : levels) {
            if (!groupsOf(level, kind).empty()) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    /// Plays each level's opening from a fresh save, up to the first shot.
    template <typename Check>
    void forEachOpening(Check check) const {
        for (const auto& [number, level] : levels) {
            SCOPED_TRACE(number);
            // A new game for each level keeps progress and settings from leaking into the next.
            // The save and the level's text must be in place before the level is entered.
            LevelDriver driver;
            makeSaveFor(number);
            driver.writeLevel(level);
            driver.enterLevel({number});
            driver.waitForPlay();
            check(number, level, driver.layer());
        }
    }

    const Levels levels = readLevels(HEXPOT_LEVEL_SOURCES);
};

/// The modes are introduced up to here, in an order of their own.
constexpr int kLastModeIntroduced = 21;
/// Of the save notice's plate, as its layout has it.
constexpr float kNoticeHalfHeight = 52;

TEST_F(LevelSetTest, AllModesRecurAndNoneRunsLong) {
    // Stops the test if levels are missing, since the loop below looks up each level's predecessor
    // by number.
    ASSERT_EQ(levels.size(), kLastLevel);

    std::map<Mode, int> counts;
    int run = 0;
    for (const auto& [number, level] : levels) {
        ++counts[level.mode];
        // Up to level 21 the run stays at 1, which also keeps level 1 from looking for a level 0.
        // Level 22 is the first to be compared with its predecessor, so a run can begin at level
        // 21 at the earliest.
        run = number > kLastModeIntroduced && level.mode == levels.at(number - 1).mode ? run + 1 : 1;
        EXPECT_LE(run, 3) << "level " << number;
    }
    for (const Mode mode : {Mode::Classic, Mode::Save, Mode::Wheel, Mode::Hit}) {
        EXPECT_GE(counts[mode], 25) << nameOf(mode);
    }
}

TEST_F(LevelSetTest, NoRunOfModesComesTwice) {
    constexpr std::size_t kRun = 6;
    std::map<std::vector<Mode>, int> firstWithRun;
    // The window of six slides by one level and stops where its last level is kLastLevel.
    for (int first = kLastModeIntroduced + 1; first + static_cast<int>(kRun) - 1 <= kLastLevel; ++first) {
        std::vector<Mode> run;
        for (int number = first; number < first + static_cast<int>(kRun); ++number) {
            run.push_back(levels.at(number).mode);
        }
        // An insertion that finds the run already there returns the level that first had it. If
        // the modes from level 90 repeat those from level 30, the entry still says 30, which
        // differs from 90, and the message names the later one.
        EXPECT_EQ(firstWithRun.emplace(run, first).first->second, first) << "the modes from level " << first;
    }
}

TEST_F(LevelSetTest, EachSpecialCellComesEarlyAndComesBack) {
    constexpr int kLastLesson = 35;
    for (const Kind kind : {Kind::Lightning, Kind::BlackHole, Kind::Black, Kind::Cloud, Kind::Monster, Kind::Bomb,
                            Kind::Bat, Kind::AddThree, Kind::Zombie, Kind::Gear, Kind::SeaHorse}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::vector<int> numbers = levelsWith(kind);
        // One level to introduce the kind and eight more in which it returns. The assertion also
        // guards the call of front() below against an empty list.
        ASSERT_GE(numbers.size(), 1 + 8);
        EXPECT_LE(numbers.front(), kLastLesson);
    }
}

TEST_F(LevelSetTest, EveryObstacleReturnsInEachLateBlock) {
    constexpr int kFirstLateLevel = 51;
    constexpr int kBlock = 25;
    constexpr int kLeastLevels = 4;
    for (const Kind kind : {Kind::Monster, Kind::Gear, Kind::Zombie, Kind::BlackHole, Kind::Bat, Kind::Black}) {
        const std::vector<int> numbers = levelsWith(kind);
        // The blocks are 51 to 75, 76 to 100 and so on. One that kLastLevel cuts short would still
        // need its four levels.
        for (int first = kFirstLateLevel; first <= kLastLevel; first += kBlock) {
            const auto inBlock =
                std::ranges::count_if(numbers, [&](int number) { return number >= first && number < first + kBlock; });
            EXPECT_GE(inBlock, kLeastLevels) << "kind " << static_cast<int>(kind) << " from level " << first;
        }
    }
}

TEST_F(LevelSetTest, EachObstacleIsTheSubjectOfSeveralLateLevelsAndEachHelperOfSome) {
    constexpr int kFirstLateLevel = 41;
    constexpr int kSubjectCells = 5;
    // A level is about a kind if it holds five cells of it or more. It can be about several kinds
    // at once and then counts for each.
    const auto subjectOf = [&](Kind kind) {
        return std::ranges::count_if(levels, [&](const auto& entry) {
            return entry.first >= kFirstLateLevel &&
                   std::ranges::count(entry.second.cells, kind, &notation::Cell::kind) >= kSubjectCells;
        });
    };
    for (const Kind kind : {Kind::Monster, Kind::Gear, Kind::Zombie, Kind::BlackHole, Kind::Bat, Kind::Black}) {
        EXPECT_GE(subjectOf(kind), 3) << "kind " << static_cast<int>(kind);
    }
    for (const Kind kind : {Kind::Lightning, Kind::Bomb, Kind::AddThree}) {
        EXPECT_GE(subjectOf(kind), 2) << "kind " << static_cast<int>(kind);
    }
}

TEST_F(LevelSetTest, WheelsDifferInSize) {
    constexpr int kLastPlainWheel = 40;
    constexpr std::size_t kSmall = 20;
    constexpr std::size_t kLarge = 50;
    // Both start at the far end of what is expected, so the two checks at the end fail if there
    // are no wheels at all.
    std::size_t smallest = kLarge;
    std::size_t largest = 0;
    for (const auto& [number, level] : levels) {
        if (level.mode != Mode::Wheel) {
            continue;
        }
        const bool special = std::ranges::any_of(level.cells, [](const notation::Cell& cell) {
            // Relies on the order of the enumeration, in which the plain colours end with Violet.
            // The hub comes after them too, but every wheel has one, so it does not count as
            // special.
            return cell.kind > Kind::Violet && cell.kind != Kind::Anchor;
        });
        EXPECT_TRUE(special || number <= kLastPlainWheel) << "wheel " << number << " has no special cell";
        smallest = std::min(smallest, level.cells.size());
        largest = std::max(largest, level.cells.size());
    }
    EXPECT_LE(smallest, kSmall);
    EXPECT_GE(largest, kLarge);
}

using Places = std::set<notation::Spot>;

/// Cube coordinates of the grid, whose odd rows stand half a cell to the right.
struct Cube {
    // The three sum to zero, and z is the row. A step to a neighbouring cell adds one to one
    // coordinate and takes one from another.
    int x = 0;
    int y = 0;
    int z = 0;
};

Cube cubeOf(notation::Spot spot) {
    // Taking off the indent first makes the row even, so the halving is exact for rows above the
    // hub as well, whose numbers are negative. Column 4 of row 15 gives x = 4 - 7 = -3, and column
    // 5 of row 16 below it gives 5 - 8 = -3.
    const int x = spot.column - (spot.row - spot.indent()) / 2;
    return {x, -x - spot.row, spot.row};
}

// Undoes cubeOf. The lowest bit of z is 1 for an odd row even when it is negative: row -3 takes
// off (-3 - 1) / 2 = -2.
notation::Spot spotOf(Cube cube) {
    return {cube.x + (cube.z - (cube.z & 1)) / 2, cube.z};
}

/// The places of a level in every pose that the grid allows it: a wheel turns about its hub, by sixths and mirrored,
/// while a board hanging from the ceiling can only be mirrored.
std::vector<Places> posesOf(const notation::Level& level) {
    // Only the places are kept, so two boards that differ in nothing but their colours count as
    // the same.
    Places places;
    for (const notation::Cell& cell : level.cells) {
        places.insert(cell.spot);
    }
    const auto moved = [&](const auto& move) {
        Places result;
        for (const notation::Spot spot : places) {
            result.insert(move(spot));
        }
        return result;
    };
    if (level.mode != Mode::Wheel) {
        // The level as it stands comes first, here and for wheels; the comparison of levels takes
        // the front pose as the original.
        return {places, moved([](notation::Spot spot) {
                    // An indented row has one place fewer. On a board 11 wide, column 0 goes to
                    // column 10 in a plain row and to column 9 in an indented one.
                    return notation::Spot{kBoardColumns - 1 - spot.indent() - spot.column, spot.row};
                })};
    }
    std::vector<Places> poses;
    for (const bool mirrored : {false, true}) {
        for (int turns = 0; turns < 6; ++turns) {
            poses.push_back(moved([&](notation::Spot spot) {
                Cube cube = cubeOf(spot);
                if (mirrored) {
                    // Exchanging two coordinates mirrors the wheel in a line through its hub and
                    // keeps the sum at zero.
                    std::swap(cube.y, cube.z);
                }
                for (int turn = 0; turn < turns; ++turn) {
                    // One sixth of a turn: (1, -1, 0) becomes (0, -1, 1), then (-1, 0, 1), and
                    // after six turns it is back where it began.
                    cube = {-cube.z, -cube.x, -cube.y};
                }
                return spotOf(cube);
            }));
        }
    }
    return poses;
}

TEST_F(LevelSetTest, NoTwoLookAlikeInAnyPose) {
    constexpr double kMostShared = 0.75;
    for (auto level = levels.begin(); level != levels.end(); ++level) {
        const Places places = posesOf(level->second).front();
        // Starts after the current level, so each pair is compared once and no level with itself.
        // Posing only the second of the two is enough, as the poses undo one another.
        for (auto other = std::next(level); other != levels.end(); ++other) {
            // A wheel is placed about its hub and a board from the ceiling, so their places cannot
            // be compared.
            if ((level->second.mode == Mode::Wheel) != (other->second.mode == Mode::Wheel)) {
                continue;
            }
            std::size_t most = 0;
            std::size_t larger = places.size();
            for (const Places& pose : posesOf(other->second)) {
                std::vector<notation::Spot> shared;
                // Needs both ranges sorted, which the sets are.
                std::ranges::set_intersection(places, pose, std::back_inserter(shared));
                most = std::max(most, shared.size());
                larger = std::max(larger, pose.size());
            }
            // The share is taken of the larger level. Levels of 40 and 60 places may have 45 in
            // common, so a small shape that lies wholly within a much larger one passes.
            EXPECT_LE(static_cast<double>(most), kMostShared * static_cast<double>(larger))
                << "levels " << level->first << " and " << other->first << " share " << most << " of " << larger;
        }
    }
}

/// From a gate to the level before the next one; the first chapter starts at the first level.
std::pair<int, int> chapterOf(int number) {
    // Finds the first gate above the number, so a gate belongs to the chapter that it opens. With
    // gates at 13 and 39, say, both level 13 and level 38 give 13 to 38. The gates must be in
    // ascending order.
    const auto next = std::ranges::upper_bound(kGateLevels, number);
    return {next == kGateLevels.begin() ? kFirstLevel : *std::prev(next),
            next == kGateLevels.end() ? kLastLevel : *next - 1};
}

/// How far a wheel reaches from its hub.
int ringsOf(const notation::Level& level) {
    int rings = 0;
    for (const notation::Cell& cell : level.cells) {
        const Cube cube = cubeOf(cell.spot);
        // Half the sum of the three distances is the number of steps from the hub: (2, -1, -1)
        // gives 4 / 2 = 2.
        rings = std::max(rings, (std::abs(cube.x) + std::abs(cube.y) + std::abs(cube.z)) / 2);
    }
    return rings;
}

std::set<Kind> specialKindsOf(const notation::Level& level) {
    std::set<Kind> kinds;
    for (const notation::Cell& cell : level.cells) {
        // Bosses, the hub and animals are what a mode is played for, so they do not count as
        // variety.
        if (cell.kind > Kind::Violet && cell.kind != Kind::Boss && cell.kind != Kind::Anchor &&
            cell.kind != Kind::Animal) {
            kinds.insert(cell.kind);
        }
    }
    return kinds;
}

/// Each chapter's last level, the fiftieth and every hundredth.
constexpr std::array kSetPieces{12, 38, 50, 60, 78, 99, 100, 112, 133, 150, 151, 171, 185, 200};

TEST_F(LevelSetTest, EverySetPieceIsItsChaptersLargestBoardAndPlaysItsModeToTheFull) {
    constexpr double kLargerThanMedian = 1.5;
    constexpr std::size_t kLeastWheelPlaces = 40;
    constexpr int kWheelRings = 4;
    constexpr int kUsualGoal = 6;
    constexpr int kLeastTargets = 3;
    constexpr int kFirstWithThreeBosses = 50;
    constexpr std::size_t kLeastSpecialKinds = 3;
    const auto isSetPiece = [](int number) { return std::ranges::count(kSetPieces, number) > 0; };
    // Ties the list above to the gates: moving a gate without changing the list fails here.
    for (const int gate : kGateLevels) {
        EXPECT_TRUE(isSetPiece(gate - 1)) << "level " << gate - 1 << " ends a chapter";
    }
    EXPECT_TRUE(isSetPiece(kLastLevel));

    for (const int number : kSetPieces) {
        SCOPED_TRACE(number);
        const notation::Level& piece = levels.at(number);
        const auto [first, last] = chapterOf(number);
        std::vector<std::size_t> sizes;
        std::size_t largestOrdinary = 0;
        std::size_t largestWheel = 0;
        int mostTargets = 0;
        int highestGoal = 0;
        for (auto entry = levels.lower_bound(first); entry != levels.upper_bound(last); ++entry) {
            const notation::Level& level = entry->second;
            sizes.push_back(level.cells.size());
            // A chapter can hold more than one set piece, so these are kept out of the size that
            // each of them has to match. The median below does include them.
            if (!isSetPiece(entry->first)) {
                largestOrdinary = std::max(largestOrdinary, level.cells.size());
            }
            if (level.mode == Mode::Wheel) {
                largestWheel = std::max(largestWheel, level.cells.size());
            }
            // The piece itself is among the levels compared, so matching the highest value means
            // that no other level of its mode in the chapter exceeds it.
            if (level.mode == piece.mode) {
                mostTargets = std::max(mostTargets, notation::countTargets(level));
                highestGoal = std::max(highestGoal, level.goal);
            }
        }
        std::ranges::sort(sizes);
        // Both indices meet in the middle for an odd count: five sizes use index 2 twice, while
        // six use the mean of indices 2 and 3.
        const double median = (static_cast<double>(sizes[(sizes.size() - 1) / 2]) + sizes[sizes.size() / 2]) / 2;

        switch (piece.mode) {
        case Mode::Wheel:
            EXPECT_EQ(ringsOf(piece), kWheelRings);
            EXPECT_GE(piece.cells.size(), kLeastWheelPlaces);
            EXPECT_EQ(piece.cells.size(), largestWheel);
            break;
        case Mode::Classic:
            EXPECT_GT(piece.goal, kUsualGoal);
            EXPECT_EQ(piece.goal, highestGoal);
            break;
        case Mode::Hit:
        case Mode::Save: {
            // A boss level before the fiftieth gets by with two bosses; later ones, and every
            // rescue level, need three targets.
            const int least = piece.mode == Mode::Hit && number < kFirstWithThreeBosses ? 2 : kLeastTargets;
            EXPECT_GE(notation::countTargets(piece), std::max(least, mostTargets));
            break;
        }
        }
        // A wheel is bounded by its four rings, so it is only measured against other wheels,
        // above.
        if (piece.mode != Mode::Wheel) {
            EXPECT_GE(static_cast<double>(piece.cells.size()), kLargerThanMedian * median);
            EXPECT_GE(piece.cells.size(), largestOrdinary);
        }

        std::set<Kind> kindsBefore;
        for (auto entry = levels.begin(); entry != levels.lower_bound(number); ++entry) {
            std::ranges::copy(specialKindsOf(entry->second), std::inserter(kindsBefore, kindsBefore.end()));
        }
        // An early set piece cannot show more kinds than have been met by then: after two kinds,
        // two are enough, and from three on it needs three.
        EXPECT_GE(specialKindsOf(piece).size(), std::min(kLeastSpecialKinds, kindsBefore.size()));
    }
}

TEST_F(LevelSetTest, TheLessonsStandWhereTheirTipsExpectThem) {
    // Gives nothing for an empty place, so the checks that do not name a kind accept any cell as
    // long as there is one.
    const auto kindAt = [this](int number, notation::Spot spot) {
        const std::vector<notation::Cell>& cells = levels.at(number).cells;
        const auto cell = std::ranges::find(cells, spot, &notation::Cell::spot);
        return cell == cells.end() ? std::nullopt : std::optional(cell->kind);
    };
    EXPECT_EQ(kindAt(1, {6, 4}), Kind::Red);
    EXPECT_TRUE(kindAt(2, {9, 5}));
    EXPECT_TRUE(kindAt(5, {3, 20}));
    EXPECT_TRUE(kindAt(8, {0, 16}));

    for (const auto& [mode, first] : {std::pair{Mode::Wheel, 4}, {Mode::Save, 11}, {Mode::Hit, 21}}) {
        const auto modeOf = [](const auto& entry) { return entry.second.mode; };
        // The search runs in order of number, so it finds the level where the mode first appears,
        // and an earlier one would fail as well.
        EXPECT_EQ(std::ranges::find(levels, mode, modeOf)->first, first);
    }
}

TEST_F(LevelSetTest, TheDifficultyCurveIsDrawnFromTheseLevels) {
    std::ifstream file(HEXPOT_LEVEL_SOURCES "/../../docs/difficulty.svg");
    const std::string picture(std::istreambuf_iterator<char>(file), {});
    // The list of stale levels must be empty; if it is not, the failure names them.
    EXPECT_EQ(listOf(staleLevels(figuresInCurve(picture), levels)), "")
        << "docs/difficulty.svg was drawn from other boards or headers of these levels: draw them again, as "
           "docs/levels.md says";
}

/// What the player must reach: the animals, the bosses or the wheel's hub. A classic level counts gaps in its top
/// row, which comes down into view as the board below it goes, so any cell that it shows will do.
bool isGoalCell(const Bubble& cell, Mode mode) {
    switch (mode) {
    case Mode::Classic:
        return cell.m_type != BallType::CeilingAnchor;
    case Mode::Save:
        return cell.m_type == BallType::Animal;
    case Mode::Hit:
        return cell.m_type == BallType::Boss;
    case Mode::Wheel:
        return cell.m_type == BallType::Anchor;
    }
    return false;
}

TEST_F(LevelSetTest, EveryOpeningShowsAGoalBelowTheTopBar) {
    forEachOpening([&](int number, const notation::Level& level, const WyxGameScene& layer) {
        const bool inView = std::ranges::any_of(layer.board().cells(), [&](const Bubble* cell) {
            // The upper edge of the ball is compared, not its centre, so a goal cell that is
            // partly hidden behind the bar does not count.
            const float top = layer.fromBoard(AlgorithmFunc::Enter_pos_Back_pos(cell->m_point)).y + ballRadius();
            return isGoalCell(*cell, level.mode) && top <= playfieldTop();
        });
        EXPECT_TRUE(inView) << "level " << number << " opens with its goal above the window";
    });
}

// The notice of a save that fails stands in this band during play, which the board leaves clear as it hangs as deep
// as it may.
TEST_F(LevelSetTest, EveryOpeningLeavesTheBandOfTheSaveNoticeClear) {
    const float bandTop = SaveNotice::kOverTheLauncher + kNoticeHalfHeight;
    forEachOpening([&](int number, const notation::Level& /*level*/, const WyxGameScene& layer) {
        // Starting at the top of the playfield, only cells that reach below it can lower this
        // value.
        float lowest = playfieldTop();
        for (const Bubble* cell : layer.board().cells()) {
            if (cell->m_type != BallType::CeilingAnchor) {
                // Here the lower edge counts, as a ball whose centre is above the band can still
                // hang into it.
                lowest = std::min(lowest,
                                  layer.fromBoard(AlgorithmFunc::Enter_pos_Back_pos(cell->m_point)).y - ballRadius());
            }
        }
        EXPECT_GT(lowest, bandTop) << "level " << number << " opens with a cell in the save notice's band";
    });
}

} // namespace
} // namespace hexpot::autoplay
