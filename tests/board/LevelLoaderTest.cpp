/*
 * Writes small level files and checks what GetGameData makes of them: the rules, the balls, the
 * values passed on to the player data, and the refusal of files that cannot be played. Each case
 * goes through load(), which writes the file, calls Readm_propslist and then reads the level.
 * Refusals are read back from the driver's list of bad content.
 */
#include <gmock/gmock.h>

#include "board/AlgorithmFunc.h"
#include "data/BubbleDataMgr.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using enum BallType;

class LevelLoaderTest : public GameTest {
protected:
    // The folder goes to the front of the search path, so a file written here is found before the
    // game's own of the same name.
    LevelLoaderTest() { Files::get().prependSearchPath(m_folder.path()); }

    /// The header is mode, shots, colours, goal, three star scores and two offsets; a ball is type, column and row.
    NormalDATA load(int level, const std::string& header, const std::string& balls = "") {
        m_folder.write(formatted("LevelData/Level_%03d.csv", level), "title\n" + header + "\ntitle\n" + balls);
        playerData().Readm_propslist(level);
        return AlgorithmFunc::GetGameData(level);
    }

private:
    TempFolder m_folder;
};

std::vector<BallType> typesOf(const NormalDATA& level) {
    std::vector<BallType> types;
    std::ranges::transform(level.m_balls, std::back_inserter(types), &BallProperty::m_type);
    return types;
}

TEST_F(LevelLoaderTest, ReadsTheRulesAndTellsThePlayerData) {
    const NormalDATA level = load(2, "1,20,4,7,100,200,300,0,3", "2,5,6,0\n58,1,2\n");
    EXPECT_EQ(std::tuple(level.m_mode, level.m_shots, level.m_colours, level.m_goal),
              std::tuple(LevelMode::Save, 20, 4, 7));
    EXPECT_EQ(std::tuple(level.m_star1, level.m_star2, level.m_star3), std::tuple(100, 200, 300));
    // The column offset is 0, so the row offset of 3 is ignored and the first ball stays in row 6.
    EXPECT_THAT(level.m_balls, ElementsAre(BallProperty(Red, {}, 5, 6), BallProperty(Bomb, {}, 1, 2)))
        << "a row offset counts only with a column offset";
    EXPECT_EQ(playerData().m_levelMode, LevelMode::Save);
    EXPECT_EQ(playerData().m_colorCount, 4);
    EXPECT_EQ(playerData().getbubbleposPY(), 0);
}

TEST_F(LevelLoaderTest, AWheelIsCentredOnItsOffsetsAndHasOneGoal) {
    const NormalDATA level = load(2, "2,20,3,5,1,2,3,2,4", "51,5,6,0\n");
    // The offsets are subtracted: column 5 - 2 = 3 and row 6 - 4 = 2.
    EXPECT_THAT(level.m_balls, ElementsAre(BallProperty(Anchor, {}, 3, 2)));
    // The header asks for 5, which a wheel replaces.
    EXPECT_EQ(level.m_goal, 1);
    EXPECT_EQ(playerData().getbubbleposPY(), 1);
}

TEST_F(LevelLoaderTest, LaterLevelsLoseFiveOfTheirSpareShots) {
    // Both limits are tried from each side: level 27 turns 14 shots into 9 but leaves 13 alone,
    // and level 26 keeps all 20.
    for (const auto& [level, written, given] : {std::tuple{27, 14, 9}, {27, 13, 13}, {26, 20, 20}}) {
        EXPECT_EQ(load(level, formatted("0,%d,3,6,1,2,3,0,0", written)).m_shots, given);
    }
}

TEST_F(LevelLoaderTest, ColoursChangePlacesExceptOnTheTeachingLevels) {
    std::string balls = "58,0,0,0\n";
    std::vector written{Bomb};
    // Ten balls each of types 0, 1 and 2 fill rows 1 to 3, below the bomb. For i = 23 the line is
    // "2,3,3,0".
    for (int i = 0; i < 30; ++i) {
        balls += formatted("%d,%d,%d,0\n", i / 10, i % 10, 1 + i / 10);
        written.push_back(static_cast<BallType>(i / 10));
    }
    for (const int level : {1, 2, 11, 20, 34}) {
        EXPECT_EQ(typesOf(load(level, "0,9,3,6,1,2,3,0,0", balls)), written);
    }
    const std::vector dealt = typesOf(load(3, "0,9,3,6,1,2,3,0,0", balls));
    // These thirty balls can stand in some 5.5 trillion different orders, so a fair shuffle will
    // hardly give back the written one by chance.
    EXPECT_NE(dealt, written);
    EXPECT_TRUE(std::ranges::is_permutation(dealt, written));
    EXPECT_EQ(dealt.front(), Bomb);
}

TEST_F(LevelLoaderTest, BatsAndSeaHorsesBecomeColoursInPlay) {
    // With a colour count of 1 there is one colour to become, so the result can be stated exactly.
    EXPECT_THAT(load(3, "0,9,1,6,1,2,3,0,0", "60,0,0,0\n64,1,0,0\n56,2,0,0\n").m_balls,
                ElementsAre(BallProperty(Blue, BallAttribute::Bat, 0, 0),
                            BallProperty(Blue, BallAttribute::SeaHorse, 1, 0), BallProperty(CloudedColour, {}, 2, 0)));
}

TEST_F(LevelLoaderTest, AnUnplayableFileIsRefusedWithItsNameAndTheReason) {
    // A header that breaks off early is refused for its missing third star. The offset -2147483648
    // is the least int, whose absolute value does not fit in an int.
    for (const auto& [header, reason] : {std::pair{"", "no header"},
                                         {"0,2,3,6,1,2,3,0,0", "2 shots"},
                                         {"0,9,0,6,1,2,3,0,0", "0 colours"},
                                         {"0,9,6,6,1,2,3,0,0", "6 colours"},
                                         {"0,9,3,6,1,2,0,0,0", "third star"},
                                         {"0,9,3", "third star"},
                                         {"2,9,3,6,1,2,3,1,-2147483648", "beyond 1000"},
                                         {"4,9,3,6,1,2,3,0,0", "mode 4"}}) {
        EXPECT_TRUE(load(7, header, *header != 0 ? "60,0,0,0\n" : "").m_balls.empty());
        // ElementsAre with one matcher demands exactly one report for each file, holding both its
        // name and the reason.
        EXPECT_THAT(driver.takeBadContent(), ElementsAre(AllOf(HasSubstr("Level_007.csv"), HasSubstr(reason))));
    }
    playerData().Readm_propslist(999);
    EXPECT_FALSE(AlgorithmFunc::checkLevelPlayable(999));
    EXPECT_THAT(driver.takeBadContent(), ElementsAre(AllOf(HasSubstr("Level_999.csv"), HasSubstr("missing"))));
}

} // namespace
} // namespace hexpot
