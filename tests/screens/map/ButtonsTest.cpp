/*
 * Opens the map with a prepared player, presses its buttons and counts the dialogs that result.
 * The map reads the player's data as it opens, so each test sets that data before the visit. The
 * workshop tests start from a map that has already opened a dialog by itself, and check what
 * follows when the player uses it or leaves.
 */
#include "screens/map/MapTest.h"
#include "screens/shop/BuyJinbi.h"
#include "screens/shop/DailyLoginReward.h"
#include "screens/shop/MagicLock.h"
#include "screens/shop/MagicSchool.h"
#include "screens/shop/PowerLayer.h"
#include "screens/shop/onlineLayer.h"

namespace hexpot {
namespace {

class ButtonsTest : public MapTest {
protected:
    template <class T>
    bool opens(const char* button) {
        // A fresh map for each button, so that a dialog opened earlier is not counted.
        visitMap(driver);
        driver.tap(button);
        return count<T>() == 1;
    }
};

TEST_F(ButtonsTest, EachOpensItsDialog) {
    playerData().SetRewardItem(kFirstOnlineReward);
    playerData().setItemTime(300);
    EXPECT_TRUE(opens<DailyLoginReward>("Button_Login"));
    EXPECT_TRUE(opens<onlineLayer>("Button_Limit"));
    standAt(34);
    EXPECT_TRUE(opens<MagicLock>("magic_school"));
    standAt(35);
    EXPECT_TRUE(opens<MagicSchool>("magic_school"));
    // The button does nothing while lives are full, so one life has to be missing. Setting the
    // last time to now keeps the visit from giving that life back.
    EXPECT_FALSE(opens<PowerLayer>("adLife_Button"));
    playerData().setLife(9);
    playerData().setLastTime(BubbleDataMgr::getCurrentTime());
    EXPECT_TRUE(opens<PowerLayer>("adLife_Button"));
}

TEST_F(ButtonsTest, TheGoldShopOpensOnThePress) {
    visitMap(driver);
    // There is no release here: the press alone must open the shop.
    driver.press(driver.widget("addGold_Button")->screenPosition());
    EXPECT_EQ(count<BuyJinbi>(), 1U);
}

TEST_F(ButtonsTest, TheVideoButtonComesWithAVideoAndPaysGold) {
    driver.host().videoReady = false;
    visitMap(driver);
    EXPECT_FALSE(driver.isShown("Button_video"));
    driver.host().videoReady = true;
    // The map is not opened again, so it has to notice the new video by itself while it runs.
    driver.wait(kTicks);
    driver.tap("Button_video");
    driver.closeVideo();
    driver.step(2);
    EXPECT_EQ(text("BitmapLabel_62"), "2000");
}

TEST_F(ButtonsTest, CoinsAndHeartsCleanUpAfterThemselves) {
    SelectLevel* map = visitMap(driver);
    const std::size_t before = map->children().size();
    map->Show_GoldFly(500);
    map->Show_heart_fly();
    // Only one child appears at once for both effects; the others follow over the next half second
    // and all must remove themselves.
    EXPECT_EQ(map->children().size(), before + 1);
    driver.wait(0.55f);
    EXPECT_GE(map->children().size(), before + 5);
    driver.wait(3);
    EXPECT_EQ(map->children().size(), before);
}

/// Level 34 has just been won and "next" chosen, so the map introduces the workshop.
class WorkshopIntroductionTest : public MapTest {
protected:
    WorkshopIntroductionTest() {
        winUpTo(kPotionUnlockLevel);
        playerData().setCurrentLv(kPotionUnlockLevel);
        playerData().setShowStart(true);
        map = visitMap(driver);
        driver.wait(kTicks);
    }

    // The reference keeps the map alive after the player has left it, so that its children can
    // still be examined.
    RefPtr<SelectLevel> map;
};

TEST_F(WorkshopIntroductionTest, UsingAPotionLeadsToOneStartDialog) {
    ASSERT_EQ(count<MagicSchool>(), 1U);
    EXPECT_EQ(count<StartDialog>(), 0U);
    driver.tap("red_button");
    EXPECT_EQ(count<MagicSchool>(), 0U);
    EXPECT_EQ(count<StartDialog>(), 1U);
}

TEST_F(WorkshopIntroductionTest, LeavingTheMapOpensNoStartDialog) {
    driver.pressBack();
    driver.step();
    EXPECT_EQ(map->childNamed("LockLevel"), nullptr);
    EXPECT_FALSE(playerData().getShow_WinLayer());
}

} // namespace
} // namespace hexpot
