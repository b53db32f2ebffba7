/*
 * Fires shots at small drawn boards that hold bombs, lightning and other special cells, then
 * checks the score, the cells that remain or the shots shown. Two tests drive the launcher by
 * hand, because they look at the game between the landing and the settling.
 */
#include "play/PlayTest.h"

namespace hexpot {
namespace {

using BlastTest = PlayTest;

TEST_F(BlastTest, LightningLeavesTheBoardAsItIsTouchedAndClearsItsRow) {
    play(R"(
        X X X X X X X X X X G
         B . R . . ! . Y . B)");
    driver.loadLauncher(Violet);
    driver.fireAndLand(driver.angleInto(5, 2));
    EXPECT_EQ(driver.cell(5, 1), nullptr);
    driver.step(2);
    // Lightning shares its row with four coloured cells: 4 cells at 5 points, doubled, make 40.
    EXPECT_EQ(layer().score(), 4 * 5 * 2) << "the shot has begun a combo by then";
    driver.settle();
    EXPECT_EQ(cellCount(), 11);
}

TEST_F(BlastTest, BombsChainAndACellInBothRingsScoresOnce) {
    play(R"(
        X X X X X X X X X X G
         X X X X X X X X X X
        . . . . . * * . . . .)");
    // Three cells above the bombs, and the ball.
    EXPECT_EQ(pointsFor(Violet, 5, 3), 4 * 5);
    // The board starts with 11 + 10 + 2 = 23 cells; both bombs and the three above them go, which
    // leaves 18.
    EXPECT_EQ(cellCount(), 18);
}

TEST_F(BlastTest, ABallThatABombKilledStartsNoMatch) {
    play(R"(
        X X X X X X X X X X X
         X X X X X X X X X X
        . . . . X . . R R . .
         . . . . * . R . . .)");
    // The cell above the bomb, and the ball.
    EXPECT_EQ(pointsFor(Red, 5, 3), 2 * 5);
    // With the ball, the three reds would have formed a group of four, so finding them all shows
    // that no match ran.
    EXPECT_EQ(cellsOf(Red), 3);
}

TEST_F(BlastTest, LavaPassesOverWhatABombHasDestroyed) {
    play(R"(
        X X X X X X X X X X G
         . . . . * B . . . .)");
    driver.loadLauncher(Lava);
    driver.fireAndLand(driver.angleInto(5, 2));
    driver.wait(0.3f);
    ASSERT_EQ(layer().fallingBalls().size(), 1U);
    EXPECT_EQ(layer().fallingBalls().front()->m_type, Lava);
    driver.settle();
}

TEST_F(BlastTest, ARowClearDoesNotScoreWhatABombInTheRowHasTaken) {
    play(R"(
        X X X X X X X X X X G
         X X X X X X X X X X
        . * B . . . ! . . . .)");
    // The bomb's ring at combo 1: two cells above it and the blue one.
    EXPECT_EQ(pointsFor(Violet, 5, 3), 3 * 5 * 2);
}

TEST_F(BlastTest, AnAddThreeCellBringsThreeBalls) {
    play("X X X X X X X X X X G\n . . . . . +", "shots 5");
    driver.shootInto(Violet, 5, 2);
    // One of the 5 shots is used and the cell adds three: 5 - 1 + 3 = 7.
    EXPECT_EQ(shotsShown(), 7);
}

TEST_F(BlastTest, ABlackHoleSwallowsThreeBallsOrOneRainbow) {
    play("X X X X X X X X X X G\n . . @ . . . . @");
    for (int ball = 0; ball < 3; ++ball) {
        // The hole must still be there before each of the three balls; the cell count below shows
        // that the third closed it.
        ASSERT_NE(driver.cell(2, 1), nullptr);
        driver.shootAt(Red, 2, 1);
    }
    driver.shootAt(Rainbow, 7, 1);
    EXPECT_EQ(cellCount(), 11);
    EXPECT_EQ(shotsShown(), 16);
}

} // namespace
} // namespace hexpot
