/*
 * Checks that the pause dialog stops the level beneath it and that the settings drawer takes and
 * passes on touches correctly. The pause tests watch a moving ball and a timer on the host, which
 * stand for the running level. The settings tests slide the drawer with the gear and read the
 * switches, the sounds and the touches that reach the host.
 */
#include "engine/actions/Actions.h"
#include "screens/play_ui/OverPlayTest.h"
#include "screens/play_ui/QvGameSet.h"
#include "screens/play_ui/WyxPauseLayer.h"
#include "screens/shop/GetPropItem.h"

namespace hexpot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PauseTest : public OverPlayTest {
protected:
    PauseTest() {
        // The ball covers 6000 units in 100 seconds, so one second of play is 60 units.
        ball->run(moveBy(100, {6000, 0}));
        host->schedule(0.1f, [this](float) { ++ticks; });
        driver.wait(1);
    }

    // Initialised before the constructor body runs, which needs it, and after the base class has
    // made the host.
    Node* ball = open(Node::create());
    int ticks = 0;
};

TEST_F(PauseTest, FreezesTheLevelButNotItselfAndResumesWhereItStopped) {
    const float x = ball->position().x;
    const int ticksBefore = ticks;
    open(WyxPauseLayer::create());
    const Widget* resume = driver.widget("Button_Resume");
    // The button can grow past its normal size only if the dialog's own animations still run.
    EXPECT_TRUE(driver.stepUntil([&] { return resume->scaleX() > 1; }));
    EXPECT_EQ(ball->position().x, x);
    EXPECT_EQ(ticks, ticksBefore);

    driver.tap("Button_Resume");
    // Once resume is chosen, a quick second tap must not quit as well.
    EXPECT_FALSE(driver.tryTap("Button_exit"));
    driver.wait(1);
    EXPECT_FALSE(driver.find<WyxPauseLayer>());
    EXPECT_NEAR(ball->position().x, x + 60, 4);
    EXPECT_GT(ticks, ticksBefore);
}

TEST_F(PauseTest, QuittingEndsTheLevelAndLeavesItFrozen) {
    open(WyxPauseLayer::create());
    const float x = ball->position().x;
    driver.tap("Button_exit");
    driver.wait(1);
    EXPECT_THAT(host->calls, ElementsAre("game over"));
    EXPECT_EQ(driver.host().interstitials, 1);
    EXPECT_FALSE(driver.find<WyxPauseLayer>());
    EXPECT_EQ(ball->position().x, x);
}

TEST_F(PauseTest, ARewardPopupIsNotFrozenOnTopOfIt) {
    // The popup is there before the pause, so a freeze of everything under the host would catch it
    // and leave it on the screen.
    open(GetPropItem::CreateProps(RewardPopupKind::Fire, 1));
    open(WyxPauseLayer::create());
    EXPECT_TRUE(driver.stepUntil([this] { return !driver.find<GetPropItem>(); }));
}

TEST_F(PauseTest, NeitherANewTouchNorAFingerThatWasAimingFires) {
    // The finger goes down before the pause and comes up after it. The host has then seen one
    // touch, but must not see the release, which would fire the ball.
    driver.press({300, 900}, 1);
    open(WyxPauseLayer::create());
    driver.release({300, 900}, 1);
    tapAllRound();
    EXPECT_EQ(host->touches, 1);
    EXPECT_EQ(host->releases, 0);
}

class SettingsTest : public OverPlayTest {
protected:
    void tapGear() {
        driver.tap("Image_set_button");
        // Lets the drawer finish its slide, since its buttons are tapped next.
        driver.wait(0.4f);
    }

    QvGameSet* settings = open(QvGameSet::create());
};

TEST_F(SettingsTest, TheSwitchesWorkAtOnceShowTheirStateAndAreSaved) {
    const auto logoOf = [this](const char* button) {
        // The cast to a reference throws if the child is not an Image, so a wrong layout cannot
        // pass as an empty picture.
        return dynamic_cast<Image&>(*driver.widget(button)->childNamed("Image_logo")).picture();
    };
    // Music starts off and sound starts on, so one tap on each tests both directions.
    const Picture* musicOff = logoOf("Button_music");
    const Picture* soundOn = logoOf("Button_sound");
    tapGear();
    driver.tap("Button_music");
    driver.tap("Button_sound");
    EXPECT_EQ(driver.music(), "music/Game_scene.mp3");
    EXPECT_NE(logoOf("Button_music"), musicOff);
    EXPECT_NE(logoOf("Button_sound"), soundOn);

    driver.forgetSounds();
    tapGear();
    EXPECT_THAT(driver.sounds(), IsEmpty());
    EXPECT_TRUE(playerData().getVoiceSwitch());
    EXPECT_FALSE(playerData().getEffectSwitch());
}

TEST_F(SettingsTest, ATouchElsewhereOnlyClosesTheDrawerAndThenReachesTheBoardAgain) {
    // The first round interrupts the slide, which must not shift the drawer's two places.
    driver.tap("Image_set_button");
    tapGear();
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(driver.tryTap("Button_music"));
        tapGear();
        EXPECT_TRUE(driver.tryTap("Button_music"));
        driver.tapAt({500, 900});
        // The touch that closes the drawer is swallowed, so the count is still that of the earlier
        // rounds. The next one, after the slide, gets through.
        EXPECT_EQ(host->touches, round);
        driver.wait(0.4f);
        driver.tapAt({100, 560});
        EXPECT_EQ(host->touches, round + 1);
    }
}

TEST_F(SettingsTest, IgnoresTouchesInSilenceUntilItIsAllowed) {
    // Here false is the value that turns touches off, contrary to what the name suggests.
    settings->setCannotouch(false);
    driver.forgetSounds();
    tapGear();
    EXPECT_THAT(driver.sounds(), IsEmpty());
    EXPECT_FALSE(driver.tryTap("Button_exit"));
    EXPECT_EQ(host->touches, 0);
}

TEST_F(SettingsTest, ExitPausesInPlayAndLeavesForTheTitleElsewhere) {
    settings->m_inGame = true;
    tapGear();
    driver.tap("Button_exit");
    EXPECT_THAT(host->calls, ElementsAre("pause"));

    // The drawer is still open after the first tap, so the gear is not needed again.
    settings->m_inGame = false;
    driver.tap("Button_exit");
    EXPECT_EQ(driver.scene()->name(), "title");
}

} // namespace
} // namespace hexpot
