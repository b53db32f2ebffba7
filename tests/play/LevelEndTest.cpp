/*
 * Plays levels to their end in the classic, save, hit and wheel modes and checks what follows. A
 * win fires the remaining shots as bonus balls before the won popup appears; running out of shots
 * brings the continue offer, which a player may decline or buy. The small boards let one to three
 * shots decide a level. Much of the rest concerns input or rewards that arrive just as the level
 * ends.
 */
#include "play/PlayTest.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/play_ui/WyxPauseLayer.h"
#include "screens/shop/onlineLayer.h"

namespace hexpot {
namespace {

constexpr const char* kClassic = "X X X X R R X X X X G";
constexpr const char* kSave = R"(
    X X X X X X X X X X G
     . . . . R R . . . .
    . . . . . . A . . . .)";
constexpr const char* kHit = R"(
    X X X X X X X X X X G
     . . . . F F . . . .
    . . . . F F F . . . .
     . . . . F F . . . .)";
constexpr const char* kWheel = R"(
    . . .
     . O .
    . R R)";

class LevelEndTest : public PlayTest {
protected:
    // Spends three shots without a win. The colours differ, so the balls form no group among
    // themselves. On the hit board the boss's own colour would beat it, so Green replaces that
    // one: a yellow boss on the second shot gets Green instead of Yellow. The boss is looked up
    // anew for each shot because a wrong colour changes it; on boards with no cell at (4, 3) the
    // plain colour is used.
    void runOutOfShots() {
        for (const BallType colour : {Violet, Yellow, Blue}) {
            const Bubble* boss = driver.cell(4, 3);
            driver.loadLauncher(boss && boss->m_boss_colour == colour ? Green : colour);
            driver.shoot(0);
        }
        driver.waitToSee<GameRebirth>("the continue offer");
    }
};

TEST_F(LevelEndTest, AWinFiresTheBallsLeftAndSavesTheResult) {
    play(kClassic, "goal 2, shots 6, stars 100 200 300");
    driver.shootInto(Red, 4, 1);
    EXPECT_TRUE(layer().isGoalReached());
    EXPECT_EQ(cellCount(), 0);
    EXPECT_EQ(shotsShown(), 0);
    const int score = layer().score();
    // The three reds pay 5 + 15 + 25 = 45. The other 9 cells of the row and the 5 unused shots
    // then fall into the pots, for at least 100 each.
    EXPECT_GE(score, 45 + (9 + 5) * 100);

    driver.waitToSee<WyxGameWin>("the won popup");
    driver.wait(5);
    EXPECT_EQ(playerData().getLvScore(20), score);
    EXPECT_EQ(playerData().getLvStar(20), 3);
}

TEST_F(LevelEndTest, AWonLevelDropsItsWholeTopRowAnchorsIncluded) {
    play("O X X X R R X X X X O\n X . . . . . . . . X", "goal 2, shots 3");
    driver.shootInto(Red, 4, 1);
    ASSERT_TRUE(layer().isGoalReached());
    // Zero includes the two anchors, which otherwise hold their place, and the cells that hung
    // below the row.
    EXPECT_EQ(cellCount(), 0);
    driver.waitToSee<WyxGameWin>("the won popup");
}

TEST_F(LevelEndTest, AFingerOnThePauseButtonDoesNothingOnceTheLevelHasEnded) {
    play(kClassic, "shots 3");
    driver.shoot(0);
    driver.shoot(0);
    // Uses fire instead of shoot, which leaves the last ball in flight while the button panel is
    // opened.
    driver.fire(0);
    driver.tap("Image_set_button");
    driver.wait(0.4f);
    const Widget* pause = driver.widget("Button_exit");
    // Takes the button's centre in screen coordinates, where a real finger would be.
    const Vec2 finger = pause->toScreen().apply(pause->contentSize().centre());
    ASSERT_EQ(driver.find<GameRebirth>(), nullptr);

    // The press comes before the level ends and the release after it, so the button must ignore a
    // touch that began in time.
    driver.press(finger);
    driver.waitToSee<GameRebirth>("the continue offer");
    driver.release(finger);
    EXPECT_EQ(driver.find<WyxPauseLayer>(), nullptr);
}

TEST_F(LevelEndTest, TheFireRainCanWinALevelBeforeTheFirstShot) {
    play("X X X X X X X X X X X\n . . . . R A", "save", {.potion = PotionNumber::Yellow});
    driver.waitToSee<WyxGameWin>("the won popup");
}

TEST_F(LevelEndTest, EveryModeCanBeWonWithTheLastShot) {
    // Uses up two of the three shots and then makes the winning one. Setting the life of the ball
    // in flight to 0 removes it before it can join the board, so the blanks leave the drawing as
    // it was.
    const auto lastShot = [this](const std::function<void()>& winningShot) {
        for (int blank = 0; blank < 2; ++blank) {
            driver.fire(0);
            layer().queue().front()->m_life = 0;
            driver.settle();
        }
        winningShot();
        driver.waitToSee<WyxGameWin>("the won popup");
        EXPECT_EQ(driver.find<GameRebirth>(), nullptr);
    };
    play(kSave, "save, shots 3");
    lastShot([this] { driver.shootInto(Red, 4, 2); });
    play(kHit, "hit, shots 3");
    // The boss's colour is read inside the lambda, and so only after the two blanks.
    lastShot([this] { driver.shootAt(*driver.cell(4, 3)->m_boss_colour, 4, 3); });
    play(kWheel, "wheel, shots 3");
    lastShot([this] { driver.shootAt(Red, 0, 1); });
}

TEST_F(LevelEndTest, EveryModeIsLostWhenTheShotsRunOutAndTheOfferIsDeclined) {
    for (const auto& [board, mode] :
         {std::pair{kClassic, "classic"}, {kSave, "save"}, {kHit, "hit"}, {kWheel, "wheel"}}) {
        SCOPED_TRACE(mode);
        play(board, std::string(mode) + ", shots 3");
        runOutOfShots();
        EXPECT_FALSE(layer().isPlaying());
        driver.wait(1);
        driver.tap("Button_close");
        driver.waitToSee<WyxGameOver>("the failed popup");
    }
}

TEST_F(LevelEndTest, AContinueBringsThreeBallsThatAllFlyHoweverSoonTheyAreFired) {
    play(kClassic, "shots 3");
    runOutOfShots();
    playerData().setGold(100000);
    driver.wait(1);
    driver.tap("Button_buy");
    // The balls are fired one after another without letting the board settle. The offer appears
    // again only when all three have been used.
    for (const float angle : {-30.0f, 30.0f, 15.0f}) {
        driver.fireAndLand(angle);
    }
    driver.settle();
    driver.waitToSee<GameRebirth>("the continue offer");
}

TEST_F(LevelEndTest, AContinueOnAWheelTestsItsWallsAgain) {
    play(kWheel, "wheel, shots 3");
    runOutOfShots();
    const int cells = cellCount();
    // As if the wheel had come to rest across the left wall.
    Node* wheel = layer().boardNode();
    float leftmost = visibleSize().width;
    // Finds the leftmost cell in screen coordinates, leaving out the anchor.
    for (const Bubble* cell : layer().board().select([](const Bubble& c) { return c.m_type != Anchor; })) {
        leftmost = std::min(leftmost, layer().fromBoard(cell->position()).x);
    }
    // Puts the centre of that cell at x = 0, so that half of it lies beyond the wall. Buying the
    // continue must then remove it, which is why the count drops below.
    wheel->setPositionX(wheel->position().x - leftmost);

    playerData().setGold(100000);
    driver.wait(1);
    driver.tap("Button_buy");
    EXPECT_LT(cellCount(), cells);
}

TEST_F(LevelEndTest, ExtraBallsThatArriveAfterTheBonusShotsAreFiredToo) {
    play("X X X X R R X X X X G\n . . . . . +", "goal 2, shots 3");
    driver.shootInto(Red, 4, 1);
    EXPECT_TRUE(layer().queue().empty());
    driver.waitToSee<WyxGameWin>("the won popup");
}

TEST_F(LevelEndTest, AnItemBallLoadedWhenTheGoalIsReachedIsNotCharged) {
    unlockItems(1);
    play("X X X X X ! X X X X G", "goal 5, shots 5");
    driver.fireAndLand(0);
    // The ball has landed, but the win is handled in the next step, so the item still gets into
    // the queue in between.
    layer().Item_Buy_effect(ItemTag::Fire);
    ASSERT_EQ(layer().queue().front()->m_type, Fire);
    driver.step();
    // One of 5 shots is used; an item left in the queue would make this 5.
    EXPECT_EQ(shotsShown(), 4) << "it is taken out, not fired";
    driver.waitToSee<WyxGameWin>("the won popup");
    EXPECT_EQ(playerData().getItemNumByTag(ItemTag::Fire), 1);
}

TEST_F(LevelEndTest, AGiftThatFallsDueUnderAFingerWaitsUntilItsShotHasComeToRest) {
    play(kClassic);
    playerData().SetRewardItem(kFirstOnlineReward);
    // The gift falls due after half a second, while the finger is held down for a whole one.
    playerData().setItemTime(0.5f);
    const RefPtr<Bubble> ball = layer().queue().front();
    driver.press(driver.aimPoint(0));
    driver.wait(1);
    EXPECT_EQ(driver.find<onlineLayer>(), nullptr) << "a finger is aiming";

    driver.release(driver.aimPoint(0));
    EXPECT_TRUE(ball->m_is_flying);
    EXPECT_EQ(shotsShown(), 19);
    driver.waitToSee<onlineLayer>("the online reward");
    // The reward may open only when the shot has left the queue and the board is at rest.
    EXPECT_FALSE(contains(layer().queue(), ball));
    EXPECT_TRUE(layer().isAtRest());
}

} // namespace
} // namespace hexpot
