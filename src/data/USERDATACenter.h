#pragma once

#include "data/GameTypes.h"

namespace hexpot {

/// The few settings kept outside the save slots. They reach the disk with the next flush of the store.
class USERDATACenter {
public:
    /// Whether the host may ask for a rating.
    static void setCanShowPingJia(bool allowed);
    static void setInGame(bool inGame);

    /// How often the game has been launched.
    static int getGameCount();
    static void setGameCount(int count);

    /// What the video that was asked for last will pay.
    static VideoType getVideoType();
    static void setVideoType(VideoType kind);
};

} // namespace hexpot
