/*
 * Seeds the generator, reads the clock and pays for watched videos. The host's closing report is
 * queued for the main thread, where the pending reward is looked up and either credited at once or
 * announced for an observer to pay.
 */
#include "app/host/GameHelper.h"

#include "data/BubbleDataMgr.h"
#include "data/USERDATACenter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "services/Gold.h"
#include "services/Random.h"

namespace hexpot {
namespace {

void grantItem(ItemTag item) {
    // The stock is raised before the post, so an observer that reads it sees the new number.
    playerData().setItemNumByTag(item, playerData().getItemNumByTag(item) + 1);
    Notifications::get().post(kVideoRewardItem);
}

} // namespace

void GameHelper::initRandSeed() {
    seedRandom(static_cast<std::uint32_t>(Clock::get().now().count()));
}

TimeStamp GameHelper::getCurrentTime() {
    return Clock::get().seconds();
}

void GameHelper::getVideoReward(VideoType kind) {
    switch (kind) {
    case VideoType::Gold:
        return earnGold(kVideoRewardGold);
    case VideoType::Life:
        return Notifications::get().post(kVideoRewardLife);
    case VideoType::RainbowBall:
        return grantItem(ItemTag::Rainbow);
    case VideoType::FireBall:
        return grantItem(ItemTag::Fire);
    case VideoType::MagicBall:
        return grantItem(ItemTag::Magic);
    case VideoType::Continue:
        return Notifications::get().post(kVideoRewardContinue);
    case VideoType::None:
        return;
    }
}

void onCloseVideoAd() {
    // The pending kind is read when the task runs, not when it is queued, so player data is
    // touched on the main thread only.
    if (!MainThread::postIfRunning([] { GameHelper::getVideoReward(USERDATACenter::getVideoType()); })) {
        logWarning("a video closed while the game was not running; there is nothing to pay its reward to");
    }
}

} // namespace hexpot
