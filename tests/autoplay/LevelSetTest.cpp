// The rules that hold for the levels as a whole. Those for a single level are the baker's.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "autoplay/Game.h"
#include "autoplay/LevelSources.h"
#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "data/GameTypes.h"
#include "driver/game/LevelDriver.h"

namespace hexpot::autoplay {
namespace {

using notation::Kind;
using notation::Mode;

class LevelSetTest : public testing::Test {
protected:
    std::vector<int> levelsWith(Kind kind) const {
        std::vector<int> numbers;
        for (const auto& [number, level] : levels) {
            if (!groupsOf(level, kind).empty()) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }

    const Levels levels = readLevels(HEXPOT_LEVEL_SOURCES);
};

/// The modes are introduced up to here, in an order of their own.
constexpr int kLastModeIntroduced = 21;

TEST_F(LevelSetTest, AllModesRecurAndNoneRunsLong) {
    ASSERT_EQ(levels.size(), kLastLevel);

    std::map<Mode, int> counts;
    int run = 0;
    for (const auto& [number, level] : levels) {
        ++counts[level.mode];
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
    for (int first = kLastModeIntroduced + 1; first + static_cast<int>(kRun) - 1 <= kLastLevel; ++first) {
        std::vector<Mode> run;
        for (int number = first; number < first + static_cast<int>(kRun); ++number) {
            run.push_back(levels.at(number).mode);
        }
        EXPECT_EQ(firstWithRun.emplace(run, first).first->second, first) << "the modes from level " << first;
    }
}

TEST_F(LevelSetTest, EachSpecialCellComesEarlyAndComesBack) {
    constexpr int kLastLesson = 35;
    for (const Kind kind : {Kind::Lightning, Kind::BlackHole, Kind::Black, Kind::Cloud, Kind::Monster, Kind::Bomb,
                            Kind::Bat, Kind::AddThree, Kind::Zombie, Kind::Gear, Kind::SeaHorse}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::vector<int> numbers = levelsWith(kind);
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
        for (int first = kFirstLateLevel; first <= kLastLevel; first += kBlock) {
            const auto inBlock =
                std::ranges::count_if(numbers, [&](int number) { return number >= first && number < first + kBlock; });
            EXPECT_GE(inBlock, kLeastLevels) << "kind " << static_cast<int>(kind) << " from level " << first;
        }
    }
}

TEST_F(LevelSetTest, WheelsDifferInShapeAndSize) {
    constexpr int kLastPlainWheel = 40;
    constexpr double kMostShared = 0.75;
    constexpr std::size_t kSmall = 20;
    constexpr std::size_t kLarge = 50;
    std::map<int, std::set<notation::Spot>> wheels;
    for (const auto& [number, level] : levels) {
        if (level.mode != Mode::Wheel) {
            continue;
        }
        std::set<notation::Spot>& places = wheels[number];
        bool special = false;
        for (const notation::Cell& cell : level.cells) {
            places.insert(cell.spot);
            special = special || (cell.kind > Kind::Violet && cell.kind != Kind::Anchor);
        }
        EXPECT_TRUE(special || number <= kLastPlainWheel) << "wheel " << number << " has no special cell";
    }

    std::size_t smallest = kLarge;
    std::size_t largest = 0;
    for (auto wheel = wheels.begin(); wheel != wheels.end(); ++wheel) {
        smallest = std::min(smallest, wheel->second.size());
        largest = std::max(largest, wheel->second.size());
        for (auto other = std::next(wheel); other != wheels.end(); ++other) {
            std::vector<notation::Spot> shared;
            std::ranges::set_intersection(wheel->second, other->second, std::back_inserter(shared));
            const auto larger = std::max(wheel->second.size(), other->second.size());
            EXPECT_LE(static_cast<double>(shared.size()), kMostShared * static_cast<double>(larger))
                << "wheels " << wheel->first << " and " << other->first;
        }
    }
    EXPECT_LE(smallest, kSmall);
    EXPECT_GE(largest, kLarge);
}

TEST_F(LevelSetTest, NoTwoShareAShape) {
    std::map<std::set<notation::Spot>, int> firstWithShape;
    for (const auto& [number, level] : levels) {
        std::set<notation::Spot> shape;
        for (const notation::Cell& cell : level.cells) {
            shape.insert(cell.spot);
        }
        EXPECT_EQ(firstWithShape.emplace(shape, number).first->second, number);
    }
}

TEST_F(LevelSetTest, TheLessonsStandWhereTheirTipsExpectThem) {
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
        EXPECT_EQ(std::ranges::find(levels, mode, modeOf)->first, first);
    }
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
    for (const auto& [number, level] : levels) {
        SCOPED_TRACE(number);
        LevelDriver driver;
        makeSaveFor(number);
        driver.writeLevel(level);
        driver.enterLevel({number});
        driver.waitForPlay();
        const WyxGameScene& layer = driver.layer();
        const bool inView = std::ranges::any_of(layer.board().cells(), [&](const Bubble* cell) {
            const float top = layer.fromBoard(AlgorithmFunc::Enter_pos_Back_pos(cell->m_point)).y + ballRadius();
            return isGoalCell(*cell, level.mode) && top <= playfieldTop();
        });
        EXPECT_TRUE(inView) << "level " << number << " opens with its goal above the window";
    }
}

} // namespace
} // namespace hexpot::autoplay
