#include <csignal>

#include "driver/TempFolder.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "screens/map/AndroidLockLvl.h"
#include "screens/shop/onlineLayer.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;

/// A game that is killed on the map, with no shut-down, and then launched again on the same save.
class KilledGameTest : public testing::Test {
protected:
    /// In a process of its own, which is killed at the end.
    void playAndKill(const std::function<void(GameDriver&)>& play) {
        const auto playAndDie = [&] {
            GameDriver killed(StartAt::EmptyScene, options);
            play(killed);
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    }

    /// Launches on the killed game's save, an hour after the kill.
    GameDriver& relaunch() {
        options.clock += 1h;
        return game.emplace(StartAt::EmptyScene, options);
    }

    template <class T>
    std::size_t count() const {
        return game->findAll<T>().size();
    }

    const TempFolder save;
    DriverOptions options{.saveFolder = save.path()};
    std::optional<GameDriver> game;
};

TEST_F(KilledGameTest, AGatesPopupThatOpenedByItselfDoesNotAgain) {
    playAndKill([](GameDriver& before) {
        winUpTo(13);
        visitMap(before);
        before.waitToSee<AndroidLockLvl>("the gate's popup");
    });
    visitMap(relaunch());
    game->wait(1);
    EXPECT_EQ(count<AndroidLockLvl>(), 0U);
}

TEST_F(KilledGameTest, AnOnlineRewardOpensByItselfOnceEachDay) {
    playAndKill([](GameDriver& before) {
        BubbleDataMgr& player = playerData();
        player.setDailyRewardTime(BubbleDataMgr::getCurrentTime() - 24 * 3600);
        player.SetRewardItem(kOnlineRewardsDone);
        for (int bit = 2; bit <= 5; ++bit) {
            player.setOnLineFlag(bit);
        }
        player.setOnLine();
        visitMap(before);
        before.wait(1);
    });
    visitMap(relaunch());
    EXPECT_EQ(playerData().GetRewardItem(), kFirstOnlineReward);
    playerData().setItemTime(0.5f);
    game->wait(1);
    EXPECT_EQ(count<onlineLayer>(), 1U);

    game.reset();
    playAndKill([](GameDriver& before) {
        playerData().SetRewardItem(2);
        visitMap(before);
        playerData().setItemTime(0.5f);
        before.waitToSee<onlineLayer>("the online reward");
    });
    visitMap(relaunch());
    playerData().setItemTime(0.5f);
    game->wait(1);
    EXPECT_EQ(count<onlineLayer>(), 0U);
}

TEST_F(KilledGameTest, ANewWeekOfLoginRewardsBeginsUntaken) {
    playAndKill([](GameDriver& before) {
        BubbleDataMgr& player = playerData();
        player.setDailyRewardTime(BubbleDataMgr::getCurrentTime() - 24 * 3600);
        player.setDailyDay(kLoginDays);
        player.SetRailyRewardState(2);
        for (int day = 1; day <= kLoginDays; ++day) {
            player.setDailyRewardFlag(day);
        }
        player.setDailyLogicReward();
        visitMap(before);
    });
    visitMap(relaunch());
    EXPECT_EQ(playerData().getDailyDay(), 1);
    EXPECT_TRUE(game->isShown("Image_level_Login"));
}

} // namespace
} // namespace hexpot
