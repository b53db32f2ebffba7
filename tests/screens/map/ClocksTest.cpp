/*
 * Tests the map's three waits: lives that come back, the reward for time spent online, and the
 * daily login gift. Tests prepare the player's data, visit the map and then move time in one of
 * two ways. Time passed with skip or wait counts as waited, while a clock shifted with moveClock
 * must neither give lives nor take away progress. The daily tests set the clock to a chosen local
 * date before each visit, because the day is checked when the map opens.
 */
#include <ctime>

#include "driver/Desktop.h"
#include "screens/map/MapTest.h"
#include "screens/shop/onlineLayer.h"

namespace hexpot {
namespace {

class LivesTest : public MapTest {
protected:
    void visitWith(int lives) {
        playerData().setLife(lives);
        // The wait for the next life starts now; an older time could add lives during the visit.
        playerData().setLastTime(BubbleDataMgr::getCurrentTime());
        visitMap(driver);
    }
    std::string countdown() const { return text("AtlasLabel_minute") + ":" + text("AtlasLabel_Sec"); }
};

TEST_F(LivesTest, OneComesBackEveryTenMinutesUpToTheMaximum) {
    visitWith(6);
    skip(9min + 58s);
    EXPECT_EQ(playerData().getLife(), 6);
    EXPECT_EQ(countdown(), "00:02");
    skip(15min);
    EXPECT_EQ(text("AtlasLabel_Life_num"), "8");
    // In all 24:58 have passed, which is two whole waits and two lives. The remaining 4:58 are not
    // carried over: the countdown starts again from the full ten minutes. The texts compare
    // correctly as strings because their digits are padded to a fixed width.
    EXPECT_GE(countdown(), "09:59");
    EXPECT_FALSE(driver.isShown("Full"));
    skip(100h);
    EXPECT_EQ(playerData().getLife(), 10);
    EXPECT_TRUE(driver.isShown("Full"));
    EXPECT_FALSE(driver.isShown("Colon"));
    EXPECT_EQ(picture("adLife_Button"), "Map/add_down.png");
}

TEST_F(LivesTest, AClockSetBackKeepsTheMinutesWaited) {
    visitWith(3);
    skip(5min);
    moveClock(-48h);
    EXPECT_EQ(playerData().getLife(), 3);
    EXPECT_EQ(countdown(), "04:59");
    skip(5min);
    EXPECT_EQ(playerData().getLife(), 4);
}

TEST_F(LivesTest, AClockSetBackADayAndRightAgainGivesNoLives) {
    visitWith(3);
    skip(5min);
    moveClock(-24h);
    moveClock(24h);
    driver.wait(8);
    EXPECT_EQ(playerData().getLife(), 3);
    // Only the five minutes and eight seconds really waited have been taken off; the two shifts of
    // a day have left no trace.
    EXPECT_EQ(countdown(), "04:51");
    moveClock(24h);
    EXPECT_EQ(playerData().getLife(), 3);
}

TEST_F(LivesTest, ALifeSpentAtFullLivesComesBackOnlyAfterAFullWait) {
    playerData().setStartGame(true);
    visitWith(10);
    skip(25min);
    openLevel(driver, 1);
    driver.tap("star_button");
    ASSERT_EQ(started.size(), 1U);

    visitMap(driver);
    driver.wait(kTicks);
    EXPECT_EQ(playerData().getLife(), 9);
    // The 25 minutes spent at full lives do not count, so the wait starts when the life is spent.
    EXPECT_GE(countdown(), "09:58");
    skip(9min + 50s);
    EXPECT_EQ(playerData().getLife(), 9);
    skip(10s);
    EXPECT_EQ(playerData().getLife(), 10);
}

using OnlineCountdownTest = MapTest;

TEST_F(OnlineCountdownTest, TheRewardWaitsForOtherPopupsAndOpensByItselfOnce) {
    playerData().SetRewardItem(2);
    playerData().setItemTime(3);
    visitMap(driver);
    EXPECT_EQ(text("CountDown_Limit"), "00:00:02");
    openLevel(driver, 1);
    driver.wait(3);
    // The three seconds have run out, but the open start dialog holds the reward back until it is
    // closed.
    EXPECT_EQ(count<onlineLayer>(), 0U);
    driver.tap("close");
    driver.wait(kTicks);
    EXPECT_EQ(count<onlineLayer>(), 1U);
    EXPECT_TRUE(driver.isShown("Image_limit"));
    visitMap(driver);
    EXPECT_EQ(count<onlineLayer>(), 0U);
}

TEST_F(OnlineCountdownTest, IsSavedOnLeavingTheMap) {
    playerData().setItemTime(100);
    visitMap(driver);
    driver.wait(5);
    driver.pressBack();
    driver.step();
    // Clearing the value in the live object shows that the new BubbleDataMgr below reads what
    // leaving the map has saved: 100 less the five seconds and a few frames.
    playerData().setItemTime(0);
    EXPECT_NEAR(BubbleDataMgr().getItemTime(), 94.7, 0.5);
}

/// Nine hours ahead of UTC, so that local midnight is not the epoch's.
class DailyCycleTest : public MapTest {
protected:
    // Members are initialised before this body runs, so TZ is already set when tzset reads it.
    DailyCycleTest() { tzset(); }

    void visitAt(std::chrono::year_month_day date, std::chrono::minutes localTime) {
        // The date alone means midnight UTC, and local time is nine hours ahead. One minute past
        // midnight on 1 January is therefore 15:01 UTC on 31 December.
        Clock::get().set(std::chrono::sys_days(date).time_since_epoch() + localTime - 9h);
        visitMap(driver);
    }
    static void takeLoginReward() {
        playerData().setDailyRewardFlag(playerData().getDailyDay());
        playerData().SetRailyRewardState(2);
    }

private:
    // POSIX counts offsets westwards, so -9 means nine hours east of UTC.
    ScopedVariable m_zone{"TZ", "EAST-9"};
};

TEST_F(DailyCycleTest, TheDayTurnsAtLocalMidnightAcrossAYearsEndAndNotWithTheClockSetBack) {
    visitAt(2025y / 12 / 31, 1h);
    EXPECT_TRUE(driver.isShown("Image_level_Login"));
    takeLoginReward();
    playerData().SetRewardItem(kOnlineRewardsDone);
    playerData().setOnLineFlag(5);

    // UTC midnight has passed since the first visit, which was at 16:00 UTC the day before, yet
    // the local day is the same and must not turn.
    visitAt(2025y / 12 / 31, 23h + 59min);
    EXPECT_EQ(playerData().getDailyDay(), 1);
    EXPECT_FALSE(driver.isShown("Image_level_Login"));
    EXPECT_FALSE(driver.isShown("Button_Limit"));

    visitAt(2026y / 1 / 1, 1min);
    EXPECT_EQ(playerData().getDailyDay(), 2);
    EXPECT_TRUE(driver.isShown("Image_level_Login"));
    EXPECT_TRUE(driver.isShown("Button_Limit"));
    EXPECT_FALSE(playerData().getOnLineFlag(5));
    EXPECT_NEAR(playerData().getItemTime(), 300, 1);

    takeLoginReward();
    // Going back two days and forward again must not pass for a new day.
    visitAt(2025y / 12 / 30, 12h);
    visitAt(2026y / 1 / 1, 12h);
    EXPECT_EQ(playerData().getDailyDay(), 2);
}

TEST_F(DailyCycleTest, AnUntakenRewardIsOfferedAgainAndTheWeekStartsOverAfterTheSeventh) {
    visitAt(2026y / 3 / 1, 12h);
    playerData().setDailyRewardFlag(1);
    playerData().setDailyDay(kLoginDays);
    visitAt(2026y / 3 / 2, 12h);
    // The gift of the last day was not taken, so a new date does not move the week on.
    EXPECT_EQ(playerData().getDailyDay(), kLoginDays);
    takeLoginReward();
    visitAt(2026y / 3 / 9, 12h);
    EXPECT_EQ(playerData().getDailyDay(), 1);
    EXPECT_FALSE(playerData().getDailyRewardFlag(1));
    EXPECT_FALSE(playerData().getDailyRewardFlag(kLoginDays));
}

TEST_F(DailyCycleTest, AGiftTakenJustAfterMidnightLeavesTheNewDayItsOwn) {
    visitAt(2026y / 3 / 1, 23h + 59min);
    tap("Button_Login");
    // The dialog was opened before midnight and is confirmed after it, so the gift has to count
    // for the old day.
    skip(2min);
    tap("Button_sign_confirm");
    EXPECT_EQ(playerData().getRainBowBallNumber(), 2);
    driver.wait(3);

    visitMap(driver);
    EXPECT_EQ(playerData().getDailyDay(), 2);
    EXPECT_TRUE(driver.isShown("Image_level_Login"));
    tap("Button_Login");
    tap("Button_sign_confirm");
    EXPECT_EQ(playerData().getTenBallNumber(), 1);
    driver.wait(3);
    visitAt(2026y / 3 / 2, 23h);
    EXPECT_FALSE(driver.isShown("Image_level_Login"));
}

TEST_F(DailyCycleTest, AGiftTakenWithTheClockSetBackLeavesThatDayNoOtherGift) {
    visitAt(2026y / 3 / 2, 12h);
    tap("Button_Login");
    moveClock(-24h);
    tap("Button_sign_confirm");
    EXPECT_EQ(playerData().getRainBowBallNumber(), 2);
    driver.wait(3);

    visitAt(2026y / 3 / 2, 18h);
    // The gift was taken while the clock showed 1 March but belongs to 2 March, where it was
    // offered.
    EXPECT_FALSE(driver.isShown("Image_level_Login"));
    visitAt(2026y / 3 / 3, 1h);
    EXPECT_TRUE(driver.isShown("Image_level_Login"));
}

TEST_F(DailyCycleTest, ADayDamagedYearsAheadStartsTheWeekOverRatherThanOfferingNothingUntilThen) {
    visitAt(2026y / 3 / 4, 12h);
    takeLoginReward();
    playerData().setDailyDay(3);
    playerData().setDailyRewardTime(BubbleDataMgr::getCalendarTime() + 10 * 365 * 24 * 3600);
    // The restart makes the game start from the saved data, with the last check ten years in the
    // future.
    driver.restart();
    visitAt(2026y / 3 / 4, 13h);
    EXPECT_EQ(playerData().getDailyDay(), 1);
    EXPECT_TRUE(driver.isShown("Image_level_Login"));
    EXPECT_FALSE(playerData().getDailyRewardFlag(1));
}

TEST_F(DailyCycleTest, TheTitleRunsTheCheckWhileItLoadsAndKeepsNoMap) {
    driver.restart(StartAt::Title);
    EXPECT_NE(playerData().getDailyRewardTime(), 0);
    EXPECT_EQ(count<SelectLevel>(), 0U);
}

} // namespace
} // namespace hexpot
