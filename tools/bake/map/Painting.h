#pragma once

#include "bake/map/Stops.h"

namespace bake::map {

/// The painting is cut into this many pictures, from the bottom up.
constexpr int kStripCount = 8;

/// The part of the world that a strip shows. Neighbours overlap a little, so that no rounding opens a crack.
Area stripArea(const World& world, int strip);

/// An SVG source with a picture for each strip. It refers to the props' parts and to each region's `NAME-ground`,
/// `NAME-road` and `NAME-socket`, and defines `NAME-line`, the road's centre line through that region.
std::string paintWorld(const World& world, const Road& road, const std::vector<Stop>& stops,
                       const std::vector<Prop>& props);

} // namespace bake::map
