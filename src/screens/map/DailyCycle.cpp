#include "screens/map/DailyCycle.h"

#include "data/BubbleDataMgr.h"
#include "screens/shop/DailyLoginReward.h"
#include "services/OnlineRewards.h"

namespace hexpot {
namespace {

void advanceLoginDay(BubbleDataMgr& player, bool clockWentBack) {
    const bool startsOver = player.getDailyDay() == kLoginDays || clockWentBack;
    if (startsOver) {
        player.clearDailyFlag();
        player.setDailyLogicReward();
    }
    if (player.GetRailyRewardState() == RailyRewardState::kCollected) {
        player.setDailyDay(startsOver ? 1 : player.getDailyDay() + 1);
    }
}

} // namespace

void advanceDailyCycle() {
    BubbleDataMgr& player = playerData();
    const TimeStamp last = player.getDailyRewardTime();
    const TimeStamp now = BubbleDataMgr::getCalendarTime();
    if (last == 0) {
        player.setDailyDay(1);
    } else if (BubbleDataMgr::isLaterDay(now, last)) {
        advanceLoginDay(player, now < last);
        restartOnlineRewards();
    } else {
        return;
    }
    player.setDailyRewardTime(now);
    player.SetRailyRewardState(RailyRewardState::kWaiting);
}

} // namespace hexpot
