#pragma once

#include "bake/map/Stops.h"

namespace bake::map {

/// The landmarks, and the small scenery strewn between them clear of the road and its stops, from back to front.
/// The same world always gives the same props.
std::vector<Prop> arrangeProps(const World& world, const Road& road, const std::vector<Stop>& stops);

} // namespace bake::map
