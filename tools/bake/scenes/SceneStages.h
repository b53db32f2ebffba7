#pragma once

#include "bake/core/Context.h"
#include "bake/json/Json.h"
#include "bake/pictures/PictureSet.h"

// The stages that write out and check the JSON sources from which the game builds its scenes.

namespace bake {

/// Also publishes "gameEffect.csv", the list of those that the title screen loads.
void bakeArmatures(Context& context, const PictureSet& pictures);
/// `templates` are those that earlier stages have made.
void bakeLayouts(Context& context, const PictureSet& pictures, const Json& templates);
void bakeParticles(Context& context, const PictureSet& pictures);

} // namespace bake
