#include "services/OnlineRewards.h"

#include "data/BubbleDataMgr.h"

namespace hexpot {
namespace {

constexpr int autoOpenBit(int reward) {
    return reward + 1;
}

} // namespace

void restartOnlineRewards() {
    BubbleDataMgr& player = playerData();
    player.SetRewardItem(kFirstOnlineReward);
    player.setItemTime(kFirstOnlineWaitSeconds);
    player.setOnlineTime(kFirstOnlineWaitSeconds);
    for (int reward = kFirstOnlineReward; reward < kOnlineRewardsDone; ++reward) {
        player.clearOnLineFlag(autoOpenBit(reward));
    }
    player.setOnLine();
}

bool claimOnlineAutoOpen() {
    BubbleDataMgr& player = playerData();
    const int reward = player.GetRewardItem();
    if (reward == kOnlineRewardUnset || reward == kOnlineRewardsDone || player.getOnLineFlag(autoOpenBit(reward))) {
        return false;
    }
    player.setItemTime(0);
    player.setOnLineFlag(autoOpenBit(reward));
    player.setOnLine();
    return true;
}

} // namespace hexpot
