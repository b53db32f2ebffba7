/*
 * Tracks the online rewards in the player data: the reward being counted down, its seconds left,
 * and a flag for each reward whose dialog has already opened by itself. onlineAutoOpenIsWithin
 * only asks, while claimOnlineAutoOpen sets the flag, so a second claim for the same reward
 * returns false.
 */
#include "services/OnlineRewards.h"

#include "data/BubbleDataMgr.h"

namespace hexpot {
namespace {

constexpr int autoOpenBit(int reward) {
    // Reward 1 has flag 2.
    return reward + 1;
}

/// The reward that is counted down opens its dialog once its time has come.
bool opensByItself(const BubbleDataMgr& player) {
    const int reward = player.GetRewardItem();
    return reward != kOnlineRewardUnset && reward != kOnlineRewardsDone && !player.getOnLineFlag(autoOpenBit(reward));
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

bool onlineAutoOpenIsWithin(float seconds) {
    return opensByItself(playerData()) && playerData().getItemTime() <= seconds;
}

bool claimOnlineAutoOpen() {
    BubbleDataMgr& player = playerData();
    if (!opensByItself(player)) {
        return false;
    }
    const int reward = player.GetRewardItem();
    // The time left is not tested here, only set to 0.
    player.setItemTime(0);
    player.setOnLineFlag(autoOpenBit(reward));
    player.setOnLine();
    return true;
}

} // namespace hexpot
