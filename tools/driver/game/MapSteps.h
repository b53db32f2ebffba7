#pragma once

#include "driver/game/GameDriver.h"
#include "screens/map/SelectLevel.h"

// The player's progress and their steps on the level map, for tests and pictures.
namespace hexpot {

/// Changes the save as if every level below this one had just been won. A gate right before it stays closed, and
/// the avatar has yet to walk the last step.
void winUpTo(int level);
/// The same with that gate open and the avatar arrived.
void standAt(int level);
/// Unlocks the items and boosters that the levels below this one hand out.
void unlockItemsBefore(int level);
/// Unlocks all boosters, with these stocks.
void giveBoosters(int extraBalls, int lava, int elves);

/// Goes to a new map, and waits until its avatar has stopped.
SelectLevel* visitMap(GameDriver& game);
/// Null when the map has no button for the level.
Widget* levelButton(const GameDriver& game, int level);
/// Gates are counted from 1.
Widget* gateButton(const GameDriver& game, int gate);
/// Taps the level's button, and waits until its dialog would start it.
void openLevel(GameDriver& game, int level);

} // namespace hexpot
