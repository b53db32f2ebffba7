#include "screens/map/DailyCycle.h"

#include <utility>

#include "data/BubbleDataMgr.h"

namespace hexpot {
namespace {

constexpr int kRewardWaiting = 1;
constexpr int kRewardTaken = 2;
constexpr float kFirstOnlineWait = 300;

/// The year and the day in it.
std::pair<int, int> localDate(TimeStamp time) {
    const std::tm local = BubbleDataMgr::localTime(time);
    return {local.tm_year, local.tm_yday};
}

void advanceLoginDay(BubbleDataMgr& player, bool clockWentBack) {
    const bool startsOver = player.getDailyDay() == kLoginDays || clockWentBack;
    if (startsOver) {
        player.clearDailyFlag();
    }
    if (player.GetRailyRewardState() == kRewardTaken) {
        player.setDailyDay(startsOver ? 1 : player.getDailyDay() + 1);
    }
}

void restartOnlineRewards(BubbleDataMgr& player) {
    player.SetRewardItem(kFirstOnlineReward);
    player.setItemTime(kFirstOnlineWait);
    player.setOnlineTime(kFirstOnlineWait);
    for (int reward = kFirstOnlineReward; reward < kOnlineRewardsDone; ++reward) {
        player.clearOnLineFlag(reward + 1);
    }
}

} // namespace

void advanceDailyCycle() {
    BubbleDataMgr& player = playerData();
    const TimeStamp last = player.getDailyRewardTime();
    const TimeStamp now = BubbleDataMgr::getCurrentTime();
    if (last == 0) {
        player.setDailyDay(1);
    } else if (localDate(now) > localDate(last)) {
        advanceLoginDay(player, now < last);
        restartOnlineRewards(player);
    } else {
        return;
    }
    player.setDailyRewardTime(now);
    player.SetRailyRewardState(kRewardWaiting);
}

} // namespace hexpot
