/*
 * Runs whole games through GameDriver and checks what surrounds play: the launch count, the view,
 * the pause in the background, and advertisements. AdAdapter's requests go to a host whose
 * counters the tests read, and closing a video brings its reward. Clock is moved by hand, so no
 * test waits in real time.
 */
#include <algorithm>

#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "data/USERDATACenter.h"
#include "driver/LogRecorder.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;
using ApplicationTest = GameTest;

TEST_F(ApplicationTest, LaunchesAreCountedUpToFive) {
    // The sixth reading is still 5, as the count stops there.
    for (const int expected : {1, 2, 3, 4, 5, 5}) {
        EXPECT_EQ(USERDATACenter::getGameCount(), expected);
        driver.restart();
    }
}

TEST(LaunchTest, OnlyAMissingViewIsReplacedByTheDevelopmentOne) {
    for (const bool hostMakesView : {true, false}) {
        const GameDriver game(StartAt::Launch, {.makesView = hostMakesView});
        EXPECT_TRUE(View::get().exists());
        EXPECT_EQ(View::get().showsStatistics(), !hostMakesView);
        EXPECT_FLOAT_EQ(Director::get().animationInterval(), hostMakesView ? 1.0f / 60 : 0.025f);
    }
}

TEST_F(ApplicationTest, NothingMovesInTheBackground) {
    int ticks = 0;
    driver.scene()->schedule(0, [&](float) { ++ticks; });
    driver.enterBackground();
    driver.step(5);
    driver.enterForeground();
    driver.step(2);
    // The five steps in the background are neither counted nor made up for afterwards.
    EXPECT_EQ(ticks, 2);
}

TEST_F(ApplicationTest, InterstitialsAreMoreThanThirtySecondsApart) {
    // Gaps add up from the last one shown: 30 s is refused, 31 s passes, then 20 s is refused and
    // 40 s passes. A refused request does not restart the wait.
    for (const auto& [gap, total] : {std::pair{0s, 1}, {30s, 1}, {1s, 2}, {20s, 2}, {20s, 3}}) {
        Clock::get().advance(gap);
        AdAdapter::showInters();
        EXPECT_EQ(driver.host().interstitials, total);
    }
}

TEST_F(ApplicationTest, EachKindOfVideoPaysItsOwnReward) {
    std::string posted;
    std::vector<Subscription> observers;
    for (const char* name : {"videoreward_addlife", "videoreward_item", "videoreward_fuhuo"}) {
        observers.push_back(Notifications::get().observe(name, [&posted, name] { posted += name; }));
    }
    struct Case {
        int kind;
        /// Gold and the rainbow, fire and magic balls afterwards.
        std::array<int, 4> holdings;
        const char* notification;
    };
    // Holdings run on from case to case, so the order matters: the gold that kind 1 adds is still
    // there in the later rows.
    const Case cases[] = {
        {0, {1000, 1, 1, 1}, ""},
        {1, {2000, 1, 1, 1}, ""},
        {2, {2000, 1, 1, 1}, "videoreward_addlife"},
        {3, {2000, 2, 1, 1}, "videoreward_item"},
        {4, {2000, 2, 2, 1}, "videoreward_item"},
        {5, {2000, 2, 2, 2}, "videoreward_item"},
        {6, {2000, 2, 2, 2}, "videoreward_fuhuo"},
        {7, {2000, 2, 2, 2}, ""},
    };
    const BubbleDataMgr& player = playerData();
    for (const Case& video : cases) {
        SCOPED_TRACE(video.kind);
        AdAdapter::showAwardVideo(static_cast<VideoType>(video.kind));
        driver.closeVideo();
        EXPECT_EQ((std::array{player.getGold(), player.getRainBowBallNumber(), player.setFireBallNumber(),
                              player.getMagicBallNumber()}),
                  video.holdings);
        // Emptying the record lets the next case see its own notification only.
        EXPECT_EQ(std::exchange(posted, ""), video.notification);
    }
    EXPECT_EQ(driver.host().videos, std::ssize(cases));
}

TEST(VideoTest, AVideoThatClosesWhenNoGameIsRunningIsOnlyLogged) {
    const LogRecorder log;
    onCloseVideoAd();
    {
        GameDriver game;
        // The game ends with this video still open, so the second close finds none running, like
        // the first.
        AdAdapter::showAwardVideo(VideoType::Gold);
    }
    onCloseVideoAd();
    EXPECT_EQ(
        std::ranges::count_if(log.lines(), [](const std::string& line) { return line.starts_with("a video closed"); }),
        2);
}

TEST_F(DriverTest, AHostWithoutTheMethodsIsSkippedButItsInterstitialStillCounts) {
    EXPECT_FALSE(AdAdapter::hasAwardVideo());
    AdAdapter::showAwardVideo();
    AdAdapter::buyItemByIndex(1);
    // Counts as shown although the host has no such method, so the request below comes too soon to
    // reach the new one.
    AdAdapter::showInters();

    int shown = 0;
    Host::get().define(kShowInterstitialMethod, [&](const auto&) { return ++shown; });
    AdAdapter::showInters();
    EXPECT_EQ(shown, 0);
    // Clears the time of the last interstitial, lest it hold back one in a later test.
    AdAdapter::forgetLastInterstitial();
}

} // namespace
} // namespace hexpot
