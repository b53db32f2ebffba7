/*
 * Covers the modes with rules of their own: bosses that wake one after another, cages to be freed,
 * and a wheel that turns around its anchor when a ball pushes it. The boss tests share one board
 * from their fixture, while the save and wheel tests draw their own. On a wheel, cells are
 * addressed relative to the anchor, so columns and rows can be negative.
 */
#include "play/NodeLine.h"
#include "play/PlayTest.h"

namespace hexpot {
namespace {

// Each boss is a picture of seven F cells, three in the middle and two above and below. Its colour
// is read from the left cell of its lowest row: (8, 6) for the lower boss and (1, 3) for the
// upper.
constexpr const char* kTwoBosses = R"(
    X X X X X X X X X X G
     . F F . . . . . . X
    . F F F . . . . . . X
     . F F . . . . B Y X
    . . . . . . . O F F .
     . . . . . . R F F F
    . . . . . . . . F F .)";

class BossTest : public PlayTest {
protected:
    BossTest() {
        unlockItems(2);
        play(kTwoBosses, "hit");
        driver.waitForPlay();
    }

    BallType bossColour() const { return driver.cell(8, 6)->m_boss_colour.value(); }
};

TEST_F(BossTest, TheWrongColourChangesTheBossAndTheRightOneDropsItsRingOnce) {
    EXPECT_FALSE(driver.cell(1, 3)->m_boss_colour) << "the lower boss wakes first";
    const BallType first = bossColour();
    // Picks a colour that cannot be the boss's own: Green for a violet boss, Violet for the
    // others.
    driver.shootInto(first == Violet ? Green : Violet, 8, 7);
    EXPECT_NE(bossColour(), first);
    EXPECT_EQ(heard(SoundTag::BossLaugh), 1);

    driver.loadLauncher(bossColour());
    driver.fireAndLand(driver.angleInto(7, 6));
    // Three steps are enough for the ring to break loose but not for it to reach the pots, so the
    // falling balls can be counted.
    driver.step(3);
    // Four cells of the picture and the two balls; the anchor stays.
    EXPECT_EQ(layer().fallingBalls().size(), 6U);
    EXPECT_EQ(cellsOf(Anchor), 1);
    driver.settle();
    EXPECT_EQ(layer().goalProgress(), 1);
    driver.waitForPlay();
    EXPECT_TRUE(driver.cell(1, 3)->m_boss_colour);
}

TEST_F(BossTest, AWaitingBossIsProofAgainstFireAndRowClears) {
    for (const ItemTag item : {ItemTag::Fire, ItemTag::Magic, ItemTag::Fire}) {
        tapItem(item);
        // This angle leads to the upper boss, which is still waiting. Both pictures, 2 * 7 = 14
        // cells, must survive every item.
        driver.shoot(-19);
        EXPECT_EQ(cellsOf(Boss), 14);
    }
    for (const Bubble* cell : layer().board().select([](const Bubble& any) { return any.m_type == Boss; })) {
        EXPECT_EQ(cell->m_life, 1);
    }
}

TEST_F(BossTest, ARainbowDefeatsTheBossButLeavesItsRing) {
    driver.shootInto(Rainbow, 8, 7);
    // Only the lower picture has gone. The cell at (8, 3) belongs to its ring and falls only when
    // the matching colour wins.
    EXPECT_EQ(cellsOf(Boss), 7);
    EXPECT_NE(driver.cell(8, 3), nullptr);
}

TEST_F(BossTest, ARowClearDefeatsTheActiveBossWhateverItsColour) {
    tapItem(ItemTag::Magic);
    driver.shoot(driver.angleAt(8, 6));
    EXPECT_EQ(cellsOf(Boss), 7);
    EXPECT_EQ(layer().goalProgress(), 1);
    EXPECT_NE(driver.cell(8, 3), nullptr) << "its ring stays";
}

using SaveTest = PlayTest;

TEST_F(SaveTest, ACageThatHungFromAFreedCageIsFreedByTheSameShot) {
    play(R"(
        X X X X X X X X X X G
         . . . A . . . . . .
        . . * A A . . . . . .
         . . . . B . . . . .
        . . . . . A . . . . .)",
         "save");
    driver.loadLauncher(Violet);
    driver.fireAndLand(driver.angleAt(2, 2));
    // Checked right after the landing, so both cages have to be counted before the board settles.
    EXPECT_EQ(layer().goalProgress(), 2);
    driver.settle();
}

using WheelTest = PlayTest;

TEST_F(WheelTest, AShotTurnsTheWheelTheWayItPushes) {
    for (const auto& [column, sign] : {std::pair{-3, 1.0f}, {3, -1.0f}}) {
        play("B G R O Y G B", "wheel");
        const Vec2 way = driver.cell(column, 0)->screenPosition() - layer().launcherPoint();
        // The launcher measures its angle from straight up, the vector from the x axis. A cell
        // right above has a vector angle of 90 degrees and gives 0; one to the left, at 120, gives
        // -30.
        shootBlank(90 - way.angle() / kRadiansPerDegree);
        EXPECT_NEAR(layer().boardNode()->rotation(), sign * 19.6f, 0.5);
        // The 7 cells and the blank ball that stuck to them.
        EXPECT_EQ(cellCount(), 8);
    }
}

TEST_F(WheelTest, AGuideHeldWhileTheWheelTurnsShowsWhereTheBallWillGo) {
    for (float aim = -60; aim <= 60; aim += 10) {
        SCOPED_TRACE(aim);
        play(R"(
                G B R G
               B R G B R
              R G B R G B
             G B R O G B R
              B R G B R G
               G B R G B
                R G B R
        )",
             "wheel");
        // A push far from the anchor keeps the wheel turning after the launcher is ready again.
        driver.fire(driver.angleAt(-3, 0));
        driver.waitFor("the launcher to be ready", [&] { return layer().canAim(); });
        // No violet was drawn on the board, so a violet cell at the promised place can only be
        // this ball.
        driver.loadLauncher(Violet);
        driver.press(driver.aimPoint(aim));
        const float turnAtPress = layer().boardNode()->rotation();
        driver.waitFor("the wheel to stop", [&] { return layer().isAtRest(); });
        // Makes sure that the wheel really turned under the held guide; otherwise the comparison
        // below would prove nothing.
        ASSERT_GT(std::abs(layer().boardNode()->rotation() - turnAtPress), 1.0f);

        const AimPath guide = layer().guide().path();
        ASSERT_NE(guide.target, nullptr);
        // Converts the end of the guide to a column and row. This happens before the release,
        // while the wheel is at rest and the ball has not yet changed the board.
        const Vec2 promised = layer().Straighten_pos(*guide.target, guide.end, guide.heading);
        driver.release(driver.aimPoint(aim));
        driver.settle();
        const Bubble* landed = driver.cell(static_cast<int>(promised.x), static_cast<int>(promised.y));
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->m_type, Violet);
    }
}

TEST_F(WheelTest, WhatHungFromACellThatTheWallTookFalls) {
    play(R"(
        . . . . . . . . . . .
         . . . . . . . . Y B
        . . . . O G R Y B . G
         . . . . . . . . . R
        . . . . . . . . B B .)",
         "wheel");
    // All 11 cells are present before the shot, so what is missing afterwards was lost through it.
    ASSERT_EQ(cellCount(), 11);
    shootBlank(0);
    // This is the green cell at the right edge, which the wall takes. The red below hung from it,
    // and the two blues from the red, so (4, 2) must be empty too.
    EXPECT_EQ(driver.cell(6, 0), nullptr);
    EXPECT_EQ(driver.cell(4, 2), nullptr);
    EXPECT_GT(layer().score(), 0);
}

TEST_F(WheelTest, GearsBlackHolesAndMonstersWorkOnATurningWheel) {
    play(R"(
        . . M B . .
         . G O % .
        . . @ R Y .)",
         "wheel");
    driver.shootAt(Violet, -1, 1);
    // A hole takes three balls, so one shot leaves it with a life of 2.
    EXPECT_EQ(driver.cell(-1, 1)->m_life, 2);
    EXPECT_EQ(heard(SoundTag::GearTurns), 0) << "a swallowed shot turns no gear";

    driver.shootAt(Violet, 1, 1);
    EXPECT_NE(layer().boardNode()->rotation(), 0);
    EXPECT_EQ(heard(SoundTag::GearTurns), 1);
    EXPECT_EQ(driver.cell(-1, -1)->m_hit_stage, 1);
}

TEST_F(WheelTest, TheFireRainStrikesAWheelOnce) {
    driver.startLevel("level 20: wheel\nB G R Y O Y R G B", {.potion = PotionNumber::Yellow});
    driver.settle();
    EXPECT_EQ(heard(SoundTag::MeteorImpact), 1);
    // Of the nine cells at least two must go, but the anchor has to stay.
    EXPECT_LT(cellCount(), 8);
    EXPECT_EQ(cellsOf(Anchor), 1);
}

} // namespace
} // namespace hexpot
