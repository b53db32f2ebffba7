#pragma once

#include <vector>

#include "autoplay/Game.h"
#include "autoplay/LevelSources.h"

// The difficulty that the levels are meant to have, and the shots and star scores that give it.
namespace hexpot::autoplay {

/// What a level is given while the shots that it needs are measured.
constexpr int kPlentyOfShots = 70;

/// The share of its games that the casual player should win.
double intendedWinRate(int level);

/// From games with plenty of shots. Says on stderr what each level needed, and which want another board.
void tuneShots(Levels& levels, const std::vector<Record>& records);
/// From whole games with the level's own shots.
void tuneStars(Levels& levels, const std::vector<Record>& records);

} // namespace hexpot::autoplay
