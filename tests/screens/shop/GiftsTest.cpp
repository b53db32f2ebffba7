/*
 * Checks the gifts for daily logins and for time spent online: each is paid once, in order, and
 * survives leaving the map or restarting. The tests make a reward due by moving the clock or
 * shortening the saved wait, then claim it through expectClaim, which compares all stocks before
 * and after and follows the popups. The flag read by getShow_WinLayer must be clear once the last
 * popup has gone.
 */
#include "screens/shop/DailyLoginReward.h"
#include "screens/shop/GetPropItem.h"
#include "screens/shop/onlineLayer.h"
#include "support/ScreenTest.h"

namespace hexpot {
namespace {

using testing::HasSubstr;
using Names = std::vector<std::string>;

class GiftsTest : public ScreenTest {
protected:
    /// The stocks, under the names that end their popups' pictures.
    static std::map<std::string, int> stocks() {
        const BubbleDataMgr& player = playerData();
        // The fire count is read through setFireBallNumber without an argument, which returns the
        // number in stock.
        return {{"add", player.getTenBallNumber()},   {"lava", player.getLavaNum()},
                {"sprite", player.getSpriteNumber()}, {"rainbow", player.getRainBowBallNumber()},
                {"fire", player.setFireBallNumber()}, {"magic", player.getMagicBallNumber()}};
    }

    /// Taps the button twice, and expects these gifts once each, with their popups in turn.
    void expectClaim(const std::string& button, const Names& gifts) {
        std::map<std::string, int> expected = stocks();
        driver.tap(button);
        // The button must be dead straight after the first tap, or a double tap would pay twice.
        EXPECT_FALSE(driver.tryTap(button));
        for (const std::string& gift : gifts) {
            ++expected[gift];
            ASSERT_EQ(count<GetPropItem>(), 1U);
            EXPECT_EQ(picture("Image_fire_ball"), "GetProp/show_get_props_" + gift + ".png");
            // Popups come one after another, and this wait outlasts one, so the next round finds
            // only its own.
            driver.wait(2.15f);
        }
        // Comparing every stock also catches a gift that went to the wrong item.
        EXPECT_EQ(stocks(), expected);
        EXPECT_EQ(count<GetPropItem>(), 0U);
        EXPECT_FALSE(playerData().getShow_WinLayer());
    }

    void takeOnlineRewards() {
        const std::vector<std::pair<Names, float>> rewards{
            {{"add"}, 1200}, {{"lava"}, 2700}, {{"sprite"}, 3600}, {{"add", "sprite"}, 5400}};
        playerData().SetRewardItem(kFirstOnlineReward);
        for (int reward = 1; const auto& [gifts, nextWait] : rewards) {
            SCOPED_TRACE(reward);
            // Cuts the wait to half a second. The dialog must then open without a tap.
            playerData().setItemTime(0.5f);
            driver.waitFor("the reward", [&] { return count<onlineLayer>() > 0; });
            driver.wait(kTicks);
            expectClaim("Button_get_reward" + std::to_string(reward), gifts);
            EXPECT_EQ(playerData().GetRewardItem(), ++reward);
            // The next wait already runs while the popups play, up to 4.3 seconds for two gifts,
            // hence the tolerance of 5.
            EXPECT_NEAR(playerData().getItemTime(), nextWait, 5);
        }
        // After the fourth reward no time left must not open the dialog again.
        playerData().setItemTime(0);
        driver.wait(kTicks);
        EXPECT_EQ(count<onlineLayer>(), 0U);
    }
};

TEST_F(GiftsTest, SevenLoginDaysPayOnceEachAndThenStartOver) {
    // The eighth entry repeats the first, since the count of days starts over after the seventh.
    const std::vector<Names> days{
        {"rainbow"}, {"add"}, {"lava"}, {"sprite"}, {"fire"}, {"magic"}, {"magic", "add", "sprite"}, {"rainbow"}};
    for (const Names& gifts : days) {
        SCOPED_TRACE(playerData().getDailyDay());
        visitMap(driver);
        EXPECT_TRUE(driver.isShown("Image_level_Login"));
        tap("Button_Login");
        // The mark on the first day appears only from the second day on, and is gone again in the
        // eighth round.
        EXPECT_EQ(driver.isShown("Image_reward_one_uncheck"), playerData().getDailyDay() > 1);
        expectClaim("Button_sign_confirm", gifts);
        EXPECT_EQ(count<DailyLoginReward>(), 0U);
        EXPECT_FALSE(driver.isShown("Image_level_Login"));

        // A second visit on the same day, even after a restart, must pay nothing. Only then does
        // the clock move on to the next day.
        driver.restart();
        visitMap(driver);
        const auto before = stocks();
        tap("Button_Login");
        tap("Button_sign_confirm");
        EXPECT_EQ(stocks(), before);
        Clock::get().advance(24h);
    }
}

TEST_F(GiftsTest, LeavingTheMapInTheMiddleOfTheSeventhDaysPopupsLosesNothing) {
    SelectLevel* map = visitMap(driver);
    map->addChild(DailyLoginReward::createReward(kLoginDays));
    driver.wait(kTicks);
    tap("Button_sign_confirm");
    driver.pressBack();
    // Longer than three popups of 2.15 seconds. The sprite is the last of the three gifts, so
    // having it shows that nothing waited for a popup that never came.
    driver.wait(7);
    EXPECT_EQ(count<SelectLevel>() + count<GetPropItem>(), 0U);
    EXPECT_EQ(playerData().getSpriteNumber(), 1);
    EXPECT_FALSE(playerData().getShow_WinLayer());
}

TEST_F(GiftsTest, FourOnlineRewardsOnTheMap) {
    visitMap(driver);
    takeOnlineRewards();
}

TEST_F(GiftsTest, FourOnlineRewardsInPlayAndNoTapFiresABall) {
    driver.startLevel(R"(level 3: shots 5
        R R B B G G R R B B G)");
    // A tap that fell through to the board would fire a ball and lower this number.
    const std::string shots = text("AtlasLabel_ball_number");
    takeOnlineRewards();
    EXPECT_EQ(text("AtlasLabel_ball_number"), shots);
}

TEST_F(GiftsTest, OnlyTheNextOnlineRewardCanBeTakenAndOnlyWhenItIsDue) {
    visitMap(driver);
    playerData().SetRewardItem(2);
    playerData().setItemTime(3);
    const auto before = stocks();
    tap("Button_Limit");
    EXPECT_FALSE(driver.isShown("Button_get_reward1"));
    EXPECT_THAT(picture("Button_get_reward2"), HasSubstr("gray"));
    // Part of the three seconds has passed by now and the rest is cut to whole seconds, so 2 is
    // shown.
    EXPECT_EQ(text("time_fnt"), "00:00:02");
    tap("Button_get_reward2");

    driver.wait(3);
    EXPECT_EQ(count<onlineLayer>(), 1U);
    EXPECT_FALSE(driver.isShown("time_fnt"));
    EXPECT_THAT(picture("Button_get_reward2"), testing::Not(HasSubstr("gray")));
    tap("Button_get_reward3");
    EXPECT_EQ(stocks(), before);
    expectClaim("Button_get_reward2", {"lava"});

    driver.restart();
    EXPECT_EQ(playerData().GetRewardItem(), 3);
    // The second reward sets a wait of 2700 seconds, and both the wait and the next reward must
    // come back from the save.
    EXPECT_NEAR(playerData().getItemTime(), 2700, 5);
}

} // namespace
} // namespace hexpot
