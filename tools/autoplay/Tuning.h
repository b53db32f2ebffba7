#pragma once

#include <functional>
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

/// Plays each of these levels, with the shots that it has, on the seeds and by the players of the tuning.
using RealPlay = std::function<std::vector<Record>(const Levels& levels)>;

/// A game with plenty of shots is not the game with the level's own: the queue's colours are drawn from the game's
/// one generator, so every later chance of the board comes out differently, and the last ball has no other to swap
/// with. So the games with plenty of shots only make the first guess, and real play settles each level's shots: as
/// many as bring the casual player's wins nearest the intended share, of two neighbouring numbers that lie on either
/// side of it. Says on stderr what each level needed, and which want another board.
void tuneShots(Levels& levels, const std::vector<Record>& plenty, const RealPlay& play);
/// From whole games with the level's own shots.
void tuneStars(Levels& levels, const std::vector<Record>& records);

} // namespace hexpot::autoplay
