#pragma once

#include "bake/core/Context.h"
#include "bake/pictures/PictureSet.h"

// The stages that write out and check the JSON sources from which the game builds its scenes.

namespace bake {

/// Also publishes "gameEffect.csv", the list of those that the title screen loads.
void bakeArmatures(Context& context, const PictureSet& pictures);
void bakeLayouts(Context& context, const PictureSet& pictures);
void bakeParticles(Context& context, const PictureSet& pictures);

} // namespace bake
