/*
 * Shoots at drawn boards and checks the matching rules: which groups pop, what falls once its
 * support is gone, and how clouds, zombies, sea horses and lava change that. It also follows the
 * combo into frenzy, where music, background and bats change together, and back out of it. Most
 * checks wait for the shot to settle; the lava test looks earlier, to catch two chains that
 * overlap.
 */
#include "play/PlayTest.h"
#include "play/dropzone/TheBianfuControl.h"

namespace hexpot {
namespace {

using MatchingTest = PlayTest;

TEST_F(MatchingTest, TwoOfAColourStayAndThreePop) {
    play(R"(
        X X X X X X X X X X G
         . . . . . R . . . .)");
    // The ball and the one red make two, which stay and score nothing; the next ball completes the
    // three.
    EXPECT_EQ(pointsFor(Red, 5, 2), 0);
    EXPECT_EQ(heard(SoundTag::LandWithoutMatch), 1);
    EXPECT_EQ(pointsFor(Red, 6, 2), 5 + 15 + 25);
    EXPECT_EQ(cellsOf(Red), 0);
    for (const Bubble* ball : layer().queue()) {
        EXPECT_EQ(ball->m_type, Green) << "the only colour left";
    }
}

TEST_F(MatchingTest, WhatAPopCutsOffFallsIntoThePotsAndNothingIsKept) {
    play(R"(
        X X X X X X X X X X G
         . . . . R R . . . .
        . . . . . . B B . . .
         . . . . . . Y Y . .)");
    // Weak pointers let the test watch the cells without keeping them alive itself.
    std::vector<WeakPtr<Bubble>> doomed;
    for (Bubble* cell : layer().board().select([](const Bubble& any) { return rowOf(any) > 0; })) {
        doomed.emplace_back(cell);
    }
    driver.shootInto(Red, 4, 2);
    EXPECT_EQ(cellCount(), 11);
    // The popped reds pay 45, and the two blue and two yellow cells they held up earn at least 100
    // each.
    EXPECT_GE(layer().score(), 45 + 4 * 100);

    shootBlank(0);
    for (const WeakPtr<Bubble>& cell : doomed) {
        EXPECT_EQ(cell.get(), nullptr);
    }
}

TEST_F(MatchingTest, ACellUnderACloudPopsButPassesNothingOn) {
    play(R"(
        X X X X X R X X X X X
         . . . . . ~ . . . .
        . . . . . . R . . . .)");
    Bubble* clouded = driver.cell(5, 1);
    // Gives the cell under the cloud a known colour, so that it joins the group below it.
    clouded->m_type = Red;
    // The ball, the red in row 2 and the clouded cell make three, for 45. The red in row 0 touches
    // only the clouded cell, so it would be the fourth if the match were passed on; the full top
    // row shows that it was not.
    EXPECT_EQ(pointsFor(Red, 5, 3), 45);
    EXPECT_EQ(cellCount(), 11);
}

TEST_F(MatchingTest, TheBoardRisesAndSinksWithItsLowestRow) {
    std::string board;
    // Seven passes add two rows each, so the rows run from 0 to 13.
    for (int row = 0; row < 14; row += 2) {
        board += "G X X X X X X X X X X\n . . . . R R . . . .\n";
    }
    play(board);
    const auto heightOf = [this](int row) { return driver.cell(4, row)->screenPosition().y; };
    const float depth = heightOf(13);
    EXPECT_NEAR(depth, 675.5, 1);
    // Row 13 holds only the red pair. Popping it makes row 12 the lowest, which must sink to the
    // height that row 13 had.
    driver.shootInto(Red, 5, 14);
    EXPECT_NEAR(heightOf(12), depth, 0.1);
}

TEST_F(MatchingTest, SixScoringShotsInARowDoubleThePotsUntilOneMisses) {
    play(R"(
        X X X X X X X X X X X
         R R B B G G Y Y R R
        . . . . . . . . . . .)",
         "stars 40 200 1000000");
    const auto popPair = [this](int column) { driver.shootInto(driver.cell(column, 1)->m_type, column + 1, 2); };
    for (const int column : {0, 2, 4, 6, 8}) {
        popPair(column);
    }
    // Five scoring shots are not enough; the sixth starts the frenzy.
    EXPECT_EQ(layer().combo(), 5);
    EXPECT_FALSE(layer().isFrenzy());
    driver.shootInto(Rainbow, 4, 1);
    EXPECT_TRUE(layer().isFrenzy());
    EXPECT_THAT(driver.loopingSounds(), testing::ElementsAre(soundFile(SoundTag::FrenzyLoop)));
    EXPECT_EQ(heard(SoundTag::ComboPraise1), 1);

    const std::size_t bats = driver.find<TheBianfuControl>()->bats().size();
    shootBlank(0);
    EXPECT_FALSE(layer().isFrenzy());
    EXPECT_EQ(layer().childNamed("blue_bg"), nullptr);
    EXPECT_THAT(driver.loopingSounds(), testing::IsEmpty());
    EXPECT_EQ(driver.find<TheBianfuControl>()->bats().size(), bats - 2);

    driver.wait(5);
    // The score has passed 40 and 200 but not 1000000. The wait gives both stars time to fly, and
    // each may sound only once.
    EXPECT_EQ(layer().stars(), 2);
    EXPECT_EQ(heard(SoundTag::Star1), 1) << "a star flies to the bar once";
    EXPECT_EQ(heard(SoundTag::Star2), 1);
}

TEST_F(MatchingTest, ABallBesideAZombieBecomesOneAndFiveOfThemDie) {
    play(R"(
        X X X X X X X X X X G
         . . . Z Z Z . . . .)");
    driver.shootInto(Red, 4, 2);
    // The ball touches two of the three zombies and turns into the fourth. The next ball becomes
    // the fifth, and the whole group dies, which leaves the top row.
    EXPECT_EQ(cellsOf(Zombie), 4);
    EXPECT_EQ(heard(SoundTag::Zombie), 1);
    driver.shootInto(Red, 6, 2);
    EXPECT_EQ(cellCount(), 11);
}

TEST_F(MatchingTest, ASeaHorseChangesColourAfterEveryShot) {
    play("R G X X X X X X X X X\n S");
    for (const float angle : {0.0f, 20.0f}) {
        const BallType before = driver.cell(0, 1)->m_type;
        shootBlank(angle);
        EXPECT_NE(driver.cell(0, 1)->m_type, before);
    }
}

TEST_F(MatchingTest, LavaMeltsThreeCellsAndEachChainFallsByItself) {
    play(R"(
        X X X X X X X X X X X
         B G R Y B G R Y B G
        B G R Y B G R Y B G R
         B G R Y B G R Y B G)");
    const int before = cellCount();
    for (const int column : {2, 7}) {
        // Waits only until the launcher is ready, not until the board settles, so that the second
        // lava lands while the first is still at work.
        driver.waitFor("the launcher", [this] { return layer().canAim(); });
        driver.loadLauncher(Lava);
        driver.fireAndLand(driver.angleInto(column, 4));
    }
    EXPECT_TRUE(layer().fallingBalls().empty()) << "the first chain is still waiting";
    driver.settle();
    // Two lava balls melt three cells each. Those six and the two balls themselves are the eight
    // that reach the pots.
    EXPECT_EQ(cellCount(), before - 6);
    EXPECT_GE(layer().score(), 8 * 100);
}

} // namespace
} // namespace hexpot
