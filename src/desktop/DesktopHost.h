#pragma once

#include <chrono>

namespace hexpot {

/// As an advert network has it: after a video, the next one is ready only this much later.
constexpr std::chrono::seconds kDefaultVideoPause{300};

/// Has the running engine answer the game's host calls as a desktop can: no interstitials, nothing for sale, and
/// an intermission card in place of a video. Videos are the only source of gold, so a card is ready at first, and
/// again `videoPause` after the last one began, also when the game has been restarted in between.
void connectDesktopHost(std::chrono::seconds videoPause = kDefaultVideoPause);

} // namespace hexpot
