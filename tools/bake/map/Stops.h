#pragma once

#include "bake/map/Road.h"

namespace bake::map {

/// A level's button or a gate, on the road.
struct Stop {
    /// For a gate, the level that it bars.
    int level = 0;
    bool isGate = false;
    /// Its centre, in whole pixels.
    Point at;

    /// What the game draws here at the most: a gate, or a button with its stars and its number.
    std::vector<Area> areas() const;
};

/// Spreads all levels and gates evenly from one end of the road to the other. Throws if any two overlap, or if one
/// cannot be scrolled into full view.
std::vector<Stop> placeStops(const World& world, const Road& road);

} // namespace bake::map
