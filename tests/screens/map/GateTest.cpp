/*
 * Exercises the popup and the gate that stop the player at level 13, which open after six hours of
 * waiting or for 6000 gold. The fixture wins its way there and visits the map, so each test begins
 * with the popup already open. Tests then wait, pay, shift the clock or leave, and those in which
 * the gate opens finish with the same check that the way is really free.
 */
#include <algorithm>

#include "screens/map/AndroidLockLvl.h"
#include "screens/map/MapTest.h"
#include "screens/shop/BuyJinbi.h"

namespace hexpot {
namespace {

/// The player has just reached the first gate, whose popup has opened by itself.
class GateTest : public MapTest {
protected:
    GateTest() {
        winUpTo(13);
        visitMap(driver);
    }

    std::string countdown() const { return text("Label_hour") + ":" + text("Label_min") + ":" + text("Label_sec"); }

    void expectWalksOn() {
        EXPECT_TRUE(playerData().getLockFlag(1));
        EXPECT_EQ(count<AndroidLockLvl>(), 0U);
        // The avatar needs this time to walk; until then it is not at level 13.
        driver.wait(1.6f);
        EXPECT_TRUE(avatarIsAt(13));
        openLevel(driver, 13);
    }
};

TEST_F(GateTest, ThePopupOpensByItselfOnceAndTheLevelStaysShut) {
    EXPECT_EQ(countdown(), "05:59:59");
    visitMap(driver);
    EXPECT_EQ(count<AndroidLockLvl>(), 0U);
    driver.tap(levelButton(driver, 13));
    EXPECT_EQ(count<StartDialog>(), 0U);
    driver.tap("Button_difficulty1");
    EXPECT_EQ(count<AndroidLockLvl>(), 1U);
}

TEST_F(GateTest, OpensAfterSixHours) {
    // Counts from the saved lock time and not from now, so the time already spent on the map does
    // not blur the last second.
    Clock::get().advanceTo(std::chrono::seconds(playerData().getLockTime()) + 6h - 1s);
    driver.wait(kTicks);
    EXPECT_EQ(countdown(), "00:00:01");
    skip(1s);
    expectWalksOn();
}

TEST_F(GateTest, AGoldShopThatItHasCoveredComesBackToTheFront) {
    driver.tap("Button_lock_close");
    driver.tap("addGold_Button");
    // Puts a second popup on top of the open shop. Its buy button must bring that shop forward and
    // not create another.
    driver.find<SelectLevel>()->addChild(AndroidLockLvl::CreateJar(1));
    driver.tap("Button_share");
    EXPECT_EQ(count<BuyJinbi>(), 1U);
    driver.tap("Button_close");
}

TEST_F(GateTest, OpensForExactlyItsPrice) {
    playerData().setGold(6000);
    driver.tap("Button_share");
    EXPECT_EQ(playerData().getGold(), 0);
    EXPECT_TRUE(
        std::ranges::any_of(driver.findAll<Armature>(), [](Armature* gate) { return gate->movement() == "Open"; }));
    expectWalksOn();
}

TEST_F(GateTest, OneGoldShortLeadsToTheShop) {
    playerData().setGold(5999);
    driver.tap("Button_share");
    EXPECT_EQ(count<BuyJinbi>(), 1U);
    EXPECT_EQ(playerData().getGold(), 5999);
    EXPECT_FALSE(playerData().getLockFlag(1));
}

// The gate opens between press and release, and the release must not take the price for it.
TEST_F(GateTest, AGateThatTheMapHasOpenedMeanwhileIsNotSold) {
    playerData().setGold(6000);
    const Vec2 buy = driver.widget("Button_share")->screenPosition();
    driver.press(buy);
    // Stops the popup from noticing the opening by itself, so that it is still there to receive
    // the release.
    driver.find<AndroidLockLvl>()->unscheduleUpdate();
    skip(6h);
    ASSERT_TRUE(playerData().getLockFlag(1));
    driver.release(buy);
    EXPECT_EQ(playerData().getGold(), 6000);
    expectWalksOn();
}

TEST_F(GateTest, TheWallClockSetEitherWayNeitherOpensNorHoldsTheGate) {
    skip(1h);
    moveClock(-30h);
    // One hour waited leaves five, whatever the clock says. Only the start of the text is
    // compared, since the last second depends on the frames that have run.
    EXPECT_THAT(countdown(), testing::StartsWith("04:59:5"));
    moveClock(60h);
    EXPECT_THAT(countdown(), testing::StartsWith("04:59:5"));
    EXPECT_FALSE(playerData().getLockFlag(1));
    driver.tap("Button_lock_close");
    // With the first hour this makes six, and the gate opens although its popup is closed.
    skip(5h);
    EXPECT_TRUE(playerData().getLockFlag(1));
}

TEST_F(GateTest, AGateThatOpenedUnwatchedLetsTheAvatarThroughAtATouch) {
    driver.tap("Button_lock_close");
    skip(6h);
    // Nobody saw the gate open, so the avatar still stands before it until this touch.
    driver.tap("Button_difficulty1");
    expectWalksOn();
}

TEST_F(GateTest, AGateThatOpenedWhileThePlayerWasAwayIsGone) {
    driver.pressBack();
    skip(6h);
    visitMap(driver);
    EXPECT_FALSE(driver.isShown("Button_difficulty1"));
    EXPECT_EQ(driver.widget("Button_difficulty2")->opacity(), 0);
    expectWalksOn();
}

} // namespace
} // namespace hexpot
