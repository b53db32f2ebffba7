#pragma once

#include <string>

#include "autoplay/Player.h"

namespace hexpot::soak {

/// Turns a fresh save into that of some player, rich or poor. Seeds take the stages of the game in turn, from the
/// first launch to the last level won. Returns a few words on the save.
std::string makeUpSave(unsigned seed, autoplay::Dice& dice);
/// The same for a watch of the clocks: most saves can brew, and the lives have been coming back for a while.
std::string makeUpClockSave(unsigned seed, autoplay::Dice& dice);

} // namespace hexpot::soak
