#pragma once

#include "data/GameTypes.h"
#include "engine/core/Host.h"

namespace hexpot {

// The host's activity class and the static methods that it may offer.
constexpr const char* kHostActivity = "com/tarvolin/qmz/AppActivity";
inline const HostMethodId kShowInterstitialMethod{kHostActivity, "showInterAd", "()V"};
inline const HostMethodId kHasVideoMethod{kHostActivity, "hasVideoAd", "()Z"};
inline const HostMethodId kPlayVideoMethod{kHostActivity, "playVideoAd", "()V"};
inline const HostMethodId kBuyMethod{kHostActivity, "buy", "(I)V"};

/// The game's requests to the application that hosts it. What the host does not offer is skipped.
class AdAdapter {
public:
    /// Asks for an interstitial advert, unless the last request was made 30 seconds ago or less.
    static void showInters();
    /// Lets the next request through, as at launch.
    static void forgetLastInterstitial() { m_currentTime = 0; }

    static bool hasAwardVideo();
    /// The reward that USERDATACenter holds as pending is paid when the video closes.
    static void showAwardVideo();
    /// Makes the reward pending and asks for the video.
    static void showAwardVideo(VideoType reward);

    static void buyItemByIndex(int index);

private:
    /// When the last interstitial request went through.
    static inline TimeStamp m_currentTime = 0;
};

} // namespace hexpot
