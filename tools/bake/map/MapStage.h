#pragma once

#include "bake/core/Context.h"
#include "bake/json/Json.h"
#include "bake/pictures/PictureSet.h"

namespace bake {

/// Turns `map/` into the level map's backgrounds and its two tables. Returns the layout templates `each-map-strip` and
/// `each-map-gate`, which tell the map's layout where those widgets go.
Json bakeMap(Context& context, PictureSet& pictures);

} // namespace bake
