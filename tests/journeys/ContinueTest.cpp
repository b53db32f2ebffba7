/*
 * Plays a small written level until its shots run out, then follows both ways on from the continue
 * offer: paying with gold or watching a video. The fixture's constructor does the road there, so
 * each test begins with the offer on the screen.
 */
#include "screens/map/StartDialog.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "support/ScreenTest.h"

namespace hexpot {
namespace {

constexpr int kLevel = 20;
constexpr int kContinuePrice = 1000;

/// The player has come from the map into a level, has missed with all its shots, and is offered more.
class ContinueTest : public ScreenTest {
protected:
    ContinueTest() {
        driver.writeLevel("level 20: colours 5, goal 2, shots 3\n X X X X X X X R R X G");
        standAt(kLevel);
        visitMap(driver);
        openLevel(driver, kLevel);
        driver.tap("star_button");
        driver.waitForPlay();
        missThreeTimes();
    }

    /// No two of a colour meet, and the way to the red pair stays free.
    void missThreeTimes() {
        // Three different colours, one for each of the level's three shots, so no group can form
        // and the goal of 2 stays open.
        for (const BallType colour : {BallType::Violet, BallType::Yellow, BallType::Blue}) {
            driver.loadLauncher(colour);
            driver.shoot(-10);
        }
        await<GameRebirth>("the continue offer");
    }

    void expectThreeMoreShots() {
        EXPECT_EQ(count<GameRebirth>(), 0U);
        driver.waitForPlay();
        driver.settle();
        EXPECT_EQ(text("AtlasLabel_ball_number"), "3");
    }
};

TEST_F(ContinueTest, OneBoughtWithTheGoldOfAVideoCanWinTheLevel) {
    playerData().setGold(0);
    // With no gold the buy button leads to where a video earns some; closing that must bring back
    // the same offer.
    tap("Button_buy");
    tap("Button_video");
    driver.closeVideo();
    tap("Button_close");
    ASSERT_EQ(playerData().getGold(), kContinuePrice);
    ASSERT_EQ(count<GameRebirth>(), 1U);

    tap("Button_buy");
    EXPECT_EQ(playerData().getGold(), 0);
    expectThreeMoreShots();
    driver.shootInto(BallType::Red, 7, 1);
    await<WyxGameWin>("the won popup");
    EXPECT_EQ(playerData().getLvLock(), kLevel + 1);
    EXPECT_EQ(playerData().getLife(), 10);
}

TEST_F(ContinueTest, AVideoContinuesAndDecliningTheNextOfferLosesOneLife) {
    const int gold = playerData().getGold();
    tap("Button_video");
    driver.closeVideo();
    expectThreeMoreShots();

    // Uses up the three new shots just as the first three, and so ends at a second offer.
    missThreeTimes();
    tap("Button_close");
    await<WyxGameOver>("the failed popup");
    driver.tap("Button_start");
    EXPECT_EQ(await<StartDialog>("the same level's dialog")->level(), kLevel);
    // Two runs of shots in one level cost one life, not two.
    EXPECT_EQ(playerData().getLife(), 9);
    EXPECT_EQ(playerData().getGold(), gold);
    EXPECT_EQ(playerData().getLvLock(), kLevel);
}

} // namespace
} // namespace hexpot
