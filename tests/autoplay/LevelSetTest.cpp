// The rules that hold for the levels as a whole. Those for a single level are the baker's.
#include <gmock/gmock.h>

#include <set>

#include "autoplay/LevelSources.h"
#include "data/GameTypes.h"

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

TEST_F(LevelSetTest, AllModesRecurAndNoneRunsLong) {
    constexpr int kLastModeIntroduced = 21;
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

} // namespace
} // namespace hexpot::autoplay
