#pragma once

#include "data/GameTypes.h"

namespace hexpot {

// The notifications that a closed video posts. The first and the last are paid by the dialog that observes them.
constexpr const char* kVideoRewardLife = "videoreward_addlife";
constexpr const char* kVideoRewardItem = "videoreward_item";
constexpr const char* kVideoRewardContinue = "videoreward_fuhuo";

constexpr int kVideoRewardGold = 1000;

/// Seeding, the clock and the rewards of videos.
class GameHelper {
public:
    /// Seeds the game's generator with the wall clock's microseconds.
    static void initRandSeed();
    static TimeStamp getCurrentTime();
    static void getVideoReward(VideoType kind);
};

/// The host's report that a video has closed. Any thread may make it; the pending reward is paid on the main thread.
/// With no game running it is only logged.
void onCloseVideoAd();

} // namespace hexpot
