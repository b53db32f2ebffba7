#pragma once

#include "bake/audio/Recipe.h"
#include "bake/audio/Sound.h"

#include <random>

namespace bake {

/// Its sequence is fixed by the standard, so a recipe bakes to the same sound everywhere.
using Dice = std::mt19937;

/// A number in [0, 1).
double roll(Dice& dice);

/// Plays one note, from silence to silence. `pitch` is a MIDI note number.
Samples playNote(const Voice& voice, double pitch, Dice& dice);

} // namespace bake
