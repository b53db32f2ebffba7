#pragma once

namespace hexpot {

/// Has the running engine answer the game's host calls as a desktop can: no interstitials, nothing for sale, and
/// an intermission card in place of a video. One is always ready, since videos are the only source of gold.
void connectDesktopHost();

} // namespace hexpot
