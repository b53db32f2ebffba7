#include "screens/map/DailyCycle.h"

#include "data/BubbleDataMgr.h"
#include "data/EconomyClock.h"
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
    // A day further ahead than any believable setting of the clock is damage, and is taken as a day gone by with the
    // clock set back: waiting for it, the calendar would offer no reward for as long as the damage reaches.
    if (last == 0) {
        player.setDailyDay(1);
    } else if (BubbleDataMgr::isLaterDay(now, last) || !EconomyClock::isBelievable(last, now)) {
        advanceLoginDay(player, now < last);
        restartOnlineRewards();
    } else {
        return;
    }
    player.setDailyRewardTime(now);
    player.SetRailyRewardState(RailyRewardState::kWaiting);
}

} // namespace hexpot
