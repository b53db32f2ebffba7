#pragma once

#include <iosfwd>

#include "autoplay/Game.h"

namespace hexpot::autoplay {

/// Plays a game on the sound device in real time, with music on: a few seconds of the title and of the map, then the
/// level to its end and its popup. Says on `out` when each part began, in seconds since the first sound. With
/// SDL_AUDIODRIVER=disk the device writes what the player would hear to SDL_DISKAUDIOFILE, for hexpot-listen --capture.
bool playAloud(const Game& game, std::ostream& out);

} // namespace hexpot::autoplay
