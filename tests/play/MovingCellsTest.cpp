// Gears, bats and monsters: the cells that move or add others.

#include "play/PlayTest.h"

namespace hexpot {
namespace {

class GearTest : public PlayTest {
protected:
    // The ASSERT ends only this helper, so an empty place is reported with its coordinates, is
    // never dereferenced, and the test goes on to its next expectation.
    void expectAt(BallType type, int column, int row) const {
        ASSERT_NE(driver.cell(column, row), nullptr) << column << "," << row;
        EXPECT_EQ(driver.cell(column, row)->m_type, type) << column << "," << row;
    }
    void shootFarAway() { driver.shootInto(Violet, 9, 1); }
};

TEST_F(GearTest, ItTurnsItsRingClockwiseExceptAfterAnItemBall) {
    unlockItems(1);
    play(R"(
        X X X X X X X X X X X
         . . B G . . . . . .
        . . R % Y . . . . . .)");
    shootFarAway();
    // Each cell moves one place round the gear at (3,2): Red from (2,2) to (2,1), Blue to (3,1),
    // Green to (4,2) and Yellow to the empty (3,3).
    expectAt(Red, 2, 1);
    expectAt(Blue, 3, 1);
    expectAt(Green, 4, 2);
    expectAt(Yellow, 3, 3);
    tapItem(ItemTag::Rainbow);
    driver.shoot(driver.angleInto(7, 1));
    // A turn after the Rainbow would have carried Red on to (3,1).
    expectAt(Red, 2, 1);
}

TEST_F(GearTest, CellsQueueBehindOneThatCannotMove) {
    play(R"(
        X X X X X X X X X X X
         . . B G . . . . . .
        . . R % O . . . . . .
         . . . Y . . . . . .)");
    shootFarAway();
    // The O at (4,2) blocks Green, Green blocks Blue and Blue blocks Red. Yellow has the empty
    // (2,3) ahead of it and still moves.
    expectAt(Red, 2, 2);
    expectAt(Blue, 2, 1);
    expectAt(Green, 3, 1);
    expectAt(Yellow, 2, 3);
}

// The Blue at (3,2) lies in the rings of both gears. The two shots add one ball each, so a lower
// total means that a cell was overwritten or dropped.
TEST_F(GearTest, OverlappingRingsLoseNoCell) {
    play(R"(
        X X X X X X X X X X X
         . B G R Y . . . . .
        . Y % B % G . . . . .
         . R G Y B . . . . .)");
    const int before = cellCount();
    shootFarAway();
    driver.shootInto(Blue, 7, 1);
    EXPECT_EQ(cellCount(), before + 2);
}

TEST_F(GearTest, ACellPushedIntoTheCeilingFallsAndTheCeilingStays) {
    play("X X B % G X X X X X X");
    shootFarAway();
    EXPECT_EQ(cellsOf(Blue), 0);
    // Blue is turned from (2,0) up into the ceiling. The picture has only eight X, so these 13
    // anchors are other cells, and Blue must not replace one.
    EXPECT_EQ(cellsOf(CeilingAnchor), 13);
    EXPECT_GT(layer().score(), 0);
    EXPECT_EQ(layer().combo(), 1);
}

TEST_F(GearTest, ALostGearBreaksThoseItMeshedWith) {
    play(R"(
        X X X X X X X X X X G
         . . . * % % % . . .
        . . . . . . . B . . .)");
    driver.shootAt(Violet, 3, 1);
    // Each gear also touches the X row, so losing the first would not by itself cut off the
    // others. Blue hangs from the last gear alone and falls with it.
    EXPECT_EQ(cellsOf(Gear) + cellsOf(Blue), 0);
}

class BatCellTest : public PlayTest {
protected:
    Bubbles batCells() const {
        return layer().board().select([](const Bubble& cell) { return cell.m_attr == BallAttribute::Bat; });
    }
};

TEST_F(BatCellTest, BatsThatAreCutOffSettleElsewhereButNeverUnderTheCeiling) {
    play(R"(
        G X X X . . X X X X X
         . . . . . R R . . .
        . . . . . . . X . . .
         . . . . . . . ^ ^ ^)");
    driver.shootInto(Red, 5, 2);
    ASSERT_EQ(batCells().size(), 3U);
    for (const Bubble* cell : batCells()) {
        // The gaps at (4,0) and (5,0) are free places that a bat must pass over.
        EXPECT_GT(rowOf(*cell), 0);
        EXPECT_NE(cell->bat(), nullptr);
    }
}

TEST_F(BatCellTest, ABatWithNowhereToGoWaitsAndLetsGoAtTheWin) {
    play(R"(
        . . . . . . . . . . .
         . . . . O . . . . .
        . . . . R R . . . . .
         . . . . . X ^ . . .)",
         "wheel");
    driver.shootAt(Red, -1, 1);
    EXPECT_TRUE(layer().isGoalReached());
    EXPECT_TRUE(layer().waitingBats().empty());
    EXPECT_EQ(cellCount(), 1);
}

using MonsterTest = PlayTest;

TEST_F(MonsterTest, ItGrowsThreeBubblesAtEveryThirdShot) {
    play("X X X X X X X X X X G\n M");
    const int before = cellCount();
    driver.shootInto(Violet, 4, 1);
    driver.shootInto(Red, 6, 1);
    EXPECT_EQ(cellCount(), before + 2);
    driver.shootInto(Blue, 8, 1);
    EXPECT_EQ(cellCount(), before + 3 + 3);
}

TEST_F(MonsterTest, OneThatComesIntoViewSitsOutTheNextShot) {
    play("X X X X X X X X X X G\n M X X X X X X X X X\n" + rowsOf('R', 8));
    const Bubble* monster = driver.cell(0, 1);
    driver.shootInto(Red, 5, 10);
    driver.shootInto(Violet, 4, 2);
    EXPECT_EQ(monster->m_hit_stage, 0);
    driver.shootInto(Blue, 7, 2);
    EXPECT_EQ(monster->m_hit_stage, 1);
}

TEST_F(MonsterTest, OneThatTheElfHasChangedGrowsNothing) {
    play("X X X X X X X X X X X\n M", "", {.sprite = true});
    ASSERT_EQ(cellsOf(ThreeEyes), 0);
    for (const int column : {4, 6, 8}) {
        driver.shootInto(Violet, column, 1);
    }
    // The row of 11, the changed monster and three shots. The violets land two columns apart, so
    // they never form a group.
    EXPECT_EQ(cellCount(), 12 + 3);
}

TEST_F(MonsterTest, GrowthEndsWhenThereIsNoRoom) {
    // Every place beside the monster lies beside an anchor as well.
    play(R"(
        . O O O .
         O . . O
        O . M . O
         O . O O
        . O O O .)",
         "goal 11");
    for (int shot = 0; shot < 3; ++shot) {
        driver.fire(0);
        layer().queue().front()->m_life = 0;
        driver.settle();
    }
    // The one cell left is the monster: a ball that stuck or a bubble that grew would raise the
    // count.
    EXPECT_EQ(cellCount() - cellsOf(Anchor), 1);
}

} // namespace
} // namespace hexpot
