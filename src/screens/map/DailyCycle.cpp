#include "screens/map/DailyCycle.h"

#include <utility>

#include "data/BubbleDataMgr.h"
#include "screens/shop/DailyLoginReward.h"
#include "services/OnlineRewards.h"

namespace hexpot {
namespace {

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
    if (player.GetRailyRewardState() == RailyRewardState::kCollected) {
        player.setDailyDay(startsOver ? 1 : player.getDailyDay() + 1);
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
        restartOnlineRewards();
    } else {
        return;
    }
    player.setDailyRewardTime(now);
    player.SetRailyRewardState(RailyRewardState::kWaiting);
}

} // namespace hexpot
