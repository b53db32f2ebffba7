/*
 * Checks how lives and gold are bought or earned with videos from the map, and that open dialogs
 * keep touches from it. Tests visit the map with a known number of lives, open a dialog by its
 * button and read the results from the player data and the labels. A video counts only once
 * closeVideo has ended it, so watchVideo covers both halves.
 */
#include "screens/map/StartDialog.h"
#include "screens/shop/BuyJinbi.h"
#include "screens/shop/PowerLayer.h"
#include "support/ScreenTest.h"

namespace hexpot {
namespace {

class LivesAndGoldTest : public ScreenTest {
protected:
    SelectLevel* visitMapWithLives(int lives) {
        playerData().setLife(lives);
        playerData().setStartGame(true);
        // Sets the last time to now, so that the test starts from exactly the lives it asked for.
        playerData().setLastTime(BubbleDataMgr::getCurrentTime());
        return visitMap(driver);
    }

    void watchVideo() {
        const int before = driver.host().videos;
        tap("Button_video");
        // Makes sure the tap really started one video before it is closed. A failure here leaves
        // only this helper, not the calling test.
        ASSERT_EQ(driver.host().videos, before + 1);
        driver.closeVideo();
        driver.wait(kTicks);
    }
};

TEST_F(LivesAndGoldTest, AVideoPaysAThousandGoldAndTheCounterFollows) {
    playerData().setGold(250);
    visitMap(driver);
    tap("addGold_Button");
    EXPECT_EQ(text("Label_shop_gold"), "250");
    watchVideo();
    EXPECT_EQ(text("Label_shop_gold"), "1250");
    // Gives a late second payment time to show up before the gold is checked again.
    driver.wait(3);
    EXPECT_EQ(playerData().getGold(), 1250);
    tap("Button_close");
    EXPECT_EQ(count<BuyJinbi>(), 0U);
}

TEST_F(LivesAndGoldTest, WithNoVideoReadyTheFreeButtonsTakeNoTouch) {
    driver.host().videoReady = false;
    visitMapWithLives(3);
    for (const char* opener : {"addGold_Button", "adLife_Button"}) {
        tap(opener);
        EXPECT_FALSE(driver.tryTap("Button_video"));
        tap("Button_close");
    }
}

TEST_F(LivesAndGoldTest, ARefillCostsExactlyItsPriceAndReturnsToTheStartDialog) {
    // One short of the price of 5000. The gold shop must open and leave gold and lives alone, and
    // closing it leads back to the refill, which is then bought with the exact sum.
    playerData().setGold(4999);
    visitMapWithLives(0);
    openLevel(driver, kFirstLevel);
    tap("star_button");
    // The start dialog is only hidden while the refill is open, and must come back after it.
    EXPECT_FALSE(driver.find<StartDialog>()->isVisible());
    tap("Button_buy");
    EXPECT_EQ(count<BuyJinbi>(), 1U);
    EXPECT_EQ(playerData().getGold(), 4999);
    EXPECT_EQ(playerData().getLife(), 0);

    tap("Button_close");
    playerData().setGold(5000);
    tap("Button_buy");
    EXPECT_EQ(playerData().getGold(), 0);
    EXPECT_EQ(playerData().getLife(), 10);
    EXPECT_EQ(count<PowerLayer>(), 0U);
    EXPECT_TRUE(driver.find<StartDialog>()->isVisible());
}

TEST_F(LivesAndGoldTest, EachVideoGivesOneLifeUntilTheyAreFull) {
    // Two below the full ten, so the first video leaves the dialog open and the second closes it.
    visitMapWithLives(8);
    tap("adLife_Button");
    watchVideo();
    EXPECT_EQ(playerData().getLife(), 9);
    EXPECT_EQ(text("AtlasLabel_Life_num"), "9");
    watchVideo();
    EXPECT_EQ(playerData().getLife(), 10);
    EXPECT_EQ(count<PowerLayer>(), 0U);
}

TEST_F(LivesAndGoldTest, ADialogThatWentWithItsMapHoldsNoFlagAndPaysNothing) {
    // Holding the old map keeps its dialog alive too. If that one also answered the video, the
    // lives would go from 3 to 5 and not to 4.
    const RefPtr<SelectLevel> oldMap = visitMapWithLives(3);
    tap("adLife_Button");
    visitMap(driver);
    EXPECT_FALSE(playerData().getShow_WinLayer());
    tap("adLife_Button");
    watchVideo();
    EXPECT_EQ(playerData().getLife(), 4);
}

TEST_F(LivesAndGoldTest, NoTouchReachesTheMapThroughAnyDialog) {
    visitMapWithLives(3);
    playerData().SetRewardItem(kFirstOnlineReward);
    // Five minutes away, so the online reward cannot open its dialog by itself during the loop.
    playerData().setItemTime(300);
    const std::vector<std::pair<const char*, const char*>> dialogs{{"addGold_Button", "Button_close"},
                                                                   {"adLife_Button", "Button_close"},
                                                                   {"Button_Limit", "Button_close"},
                                                                   {"Button_Login", "Button_reward_close"},
                                                                   {"magic_school", "lock_magic_Close"}};
    for (const auto& [opener, closer] : dialogs) {
        SCOPED_TRACE(opener);
        tap(opener);
        EXPECT_FALSE(driver.tryTap(levelButton(driver, kFirstLevel)));
        EXPECT_FALSE(driver.tryTap("addGold_Button"));
        // One dialog in all shows that neither tap opened a second one beneath it.
        EXPECT_EQ(count<Dialog>(), 1U);
        tap(closer);
    }
}

} // namespace
} // namespace hexpot
