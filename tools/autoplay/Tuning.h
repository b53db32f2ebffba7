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
/// How far the casual player's share of wins may lie from the intended one, and the least that it may be.
constexpr double kMostAstray = 0.15;
constexpr double kLeastWinRate = 0.2;
/// From here on no gate follows, and no level may be harder than intended.
constexpr int kFirstOfFinale = 194;

/// From games with plenty of shots. Says on stderr what each level needed, and which want another board.
void tuneShots(Levels& levels, const std::vector<Record>& records);
/// From whole games with the level's own shots.
void tuneStars(Levels& levels, const std::vector<Record>& records);

} // namespace hexpot::autoplay
