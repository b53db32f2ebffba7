#pragma once

#include "bake/audio/Recipe.h"
#include "bake/json/Json.h"

namespace bake {

/// Reads an effect whose shorthand is written out. Refuses unknown members and values that cannot be played.
Recipe readRecipe(const Json& effect);

} // namespace bake
