#include <array>
#include <csignal>
#include <functional>
#include <map>
#include <string>

#include "driver/TempFolder.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "engine/storage/Store.h"
#include "play/WyxGameScene.h"
#include "screens/map/AndroidLockLvl.h"
#include "screens/shop/Brewing.h"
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

struct DamagedTime {
    const char* time;
    /// Lives an hour after the kill, and an hour after that.
    const char* lives;
    const char* livesLater;
};

/// A save that holds one time damaged to a date ten years ahead, with no lives and their clock just started.
class DamagedTimeTest : public KilledGameTest, public testing::WithParamInterface<DamagedTime> {
protected:
    static void damage(std::string_view time) {
        const TimeStamp future = BubbleDataMgr::getCurrentTime() + 10 * 365 * 24 * 3600;
        BubbleDataMgr& player = playerData();
        const std::map<std::string_view, std::function<void()>> writers{
            {"economy", [&] { Store::get().setString("economy_time", std::to_string(future)); }},
            {"life clock", [&] { player.setLastTime(future); }},
            {"gate wait", [&] { player.starLockTime(future); }},
            {"brew", [&] { player.setStartMagic(future); }},
        };
        writers.at(time)();
    }

    std::string livesShown() {
        visitMap(relaunch());
        game->wait(0.5f);
        return game->widget<Label>("AtlasLabel_Life_num")->text();
    }
};

// Believed, the damage would end every wait at once, and then count no time between runs for ten years. A damaged
// life clock begins its wait at the next start.
TEST_P(DamagedTimeTest, NeitherEndsTheWaitsNorStopsTheTimeBetweenRuns) {
    playAndKill([](GameDriver& /*before*/) {
        playerData().setLife(0);
        playerData().setLastTime(BubbleDataMgr::getCurrentTime());
        damage(GetParam().time);
        Store::get().flush();
    });
    EXPECT_EQ(livesShown(), GetParam().lives);
    game.reset();
    EXPECT_EQ(livesShown(), GetParam().livesLater);
}

INSTANTIATE_TEST_SUITE_P(EachTime, DamagedTimeTest,
                         testing::Values(DamagedTime{"economy", "6", "10"}, DamagedTime{"life clock", "0", "6"},
                                         DamagedTime{"gate wait", "6", "10"}, DamagedTime{"brew", "6", "10"}),
                         [](const testing::TestParamInfo<DamagedTime>& damaged) {
                             std::string name = damaged.param.time;
                             std::erase(name, ' ');
                             return name;
                         });

enum class Screen { Title, Map, Level };

/// A game killed after 25 minutes on one screen, with a red brew of 30 minutes begun as it came there, no lives to
/// wait for and no online countdown running: no wait writes a stamp of its own meanwhile.
class KilledOnAScreenTest : public KilledGameTest, public testing::WithParamInterface<Screen> {};

// The start after the kill, with the clock set back, counts from the latest time saved.
TEST_P(KilledOnAScreenTest, LosesAtMostTenSecondsOfTheEconomysTimeToAClockThenSetBack) {
    playAndKill([](GameDriver& before) {
        standAt(36);
        BubbleDataMgr& player = playerData();
        player.setLife(player.getMaxPower());
        player.SetRewardItem(kOnlineRewardsDone);
        player.setItemTime(0);
        player.setMagic1(0);
        player.setRedNumber(80);
        if (GetParam() != Screen::Title) {
            visitMap(before);
        }
        if (GetParam() == Screen::Level) {
            openLevel(before, 36);
            before.tap("star_button");
            before.waitFor("the level", [&] { return !before.findAll<WyxGameScene>().empty(); });
        }
        ASSERT_TRUE(startBrew(Potion::Red));
        before.wait(25 * 60);
    });
    options.clock -= 25h;
    visitMap(relaunch());
    game->tap("magic_school");
    game->wait(0.5f);
    const std::string left = game->widget<Label>("magicTimeFnt")->text();
    EXPECT_GE(left, "00:04:59");
    EXPECT_LE(left, "00:05:11");
}

std::string nameOf(const testing::TestParamInfo<Screen>& screen) {
    constexpr std::array kNames{"Title", "Map", "Level"};
    return kNames.at(static_cast<std::size_t>(screen.param));
}

INSTANTIATE_TEST_SUITE_P(EachScreen, KilledOnAScreenTest, testing::Values(Screen::Title, Screen::Map, Screen::Level),
                         nameOf);

} // namespace
} // namespace hexpot
