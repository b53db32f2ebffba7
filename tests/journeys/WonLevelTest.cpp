#include "screens/play_ui/QvGameSet.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/play_ui/WyxPauseLayer.h"
#include "support/ScreenTest.h"

namespace hexpot {
namespace {

constexpr int kLevel = 20;

/// The player has come from the map into a level and is about to win it with many shots to spare.
class WonLevelTest : public ScreenTest {
protected:
    WonLevelTest() {
        driver.writeLevel("level 20: colours 5, goal 2, shots 8\n X X X X X X X R R X G");
        standAt(kLevel);
        visitMap(driver);
        openLevel(driver, kLevel);
        driver.tap("star_button");
        driver.waitForPlay();
    }

    /// The gear, its pause button and the pause popup's quit, as far as each lets the player on.
    void tryToQuit() {
        driver.tap("Image_set_button");
        driver.wait(kTicks);
        if (driver.tryTap("Button_exit")) {
            driver.wait(kTicks);
            driver.tryTap("Button_exit");
            driver.wait(kTicks);
        }
        EXPECT_FALSE(driver.find<QvGameSet>()->isOpen());
        EXPECT_EQ(count<WyxPauseLayer>(), 0U);
        EXPECT_EQ(count<WyxGameOver>(), 0U);
    }
};

TEST_F(WonLevelTest, TheGearTakesNoTouchFromTheGoalToTheWonPopup) {
    ASSERT_EQ(playerData().getLife(), 9);
    driver.loadLauncher(BallType::Red);
    driver.fireAndLand(driver.angleInto(6, 1));
    ASSERT_TRUE(driver.layer().isGoalReached());
    ASSERT_FALSE(driver.layer().queue().empty()) << "the bonus shots are still to come";
    {
        SCOPED_TRACE("bonus shots");
        tryToQuit();
    }
    driver.waitFor("the win cutscene", [this] { return driver.layer().childNamed("CustscenesAnimatiom") != nullptr; });
    {
        SCOPED_TRACE("win cutscene");
        tryToQuit();
    }

    await<WyxGameWin>("the won popup");
    EXPECT_GT(playerData().getLvScore(kLevel), 0);
    EXPECT_GT(playerData().getLvStar(kLevel), 0);
    EXPECT_EQ(playerData().getLvLock(), kLevel + 1);
    EXPECT_EQ(playerData().getLife(), 10);
}

} // namespace
} // namespace hexpot
