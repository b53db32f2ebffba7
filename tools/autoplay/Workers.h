#pragma once

#include <functional>
#include <vector>

#include "autoplay/Game.h"

namespace hexpot::autoplay {

/// Plays each game in a process of its own, `jobs` at a time, so that no game can touch another and a crash or an
/// endless loop costs only its own. `report` hears of them in the order of the list.
std::vector<Record> playAll(const std::vector<Game>& games, int jobs, const std::function<void(const Record&)>& report);

} // namespace hexpot::autoplay
