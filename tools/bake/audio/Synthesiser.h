#pragma once

#include "bake/audio/Recipe.h"
#include "bake/audio/Sound.h"

namespace bake {

/// Renders a recipe as a finished mono effect.
Sound synthesise(const Recipe& recipe);

} // namespace bake
