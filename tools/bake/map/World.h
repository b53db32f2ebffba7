#pragma once

#include "bake/json/Json.h"
#include "bake/map/Geometry.h"

// The level map as its source describes it. The source counts heights from each region's base; these count from the
// foot of the world.
namespace bake::map {

/// One drawn part, standing somewhere in the painting.
struct Prop {
    /// Empty for a clearing, which only keeps the scenery away.
    std::string part;
    Point foot;
    /// As it stands, that is with its scale applied.
    Point size;
    double scale = 1;
    bool isMirrored = false;
    /// What `currentColor` means in the part.
    std::string colour;

    Area area() const { return Area::standing(foot, size); }
};

/// Copies of one part, to be strewn wherever there is room.
struct Scatter {
    std::string part;
    Point size;
    int count = 0;
    /// Where their feet may be.
    Area ground;
    std::vector<std::string> colours;
};

struct Decoration {
    /// An armature's name, or empty for particles.
    std::string armature;
    std::string file;
    Point at;
};

struct Region {
    std::string name;
    double base = 0;
    double top = 0;
    /// The points that the road passes through, in order.
    std::vector<Point> road;
    std::vector<Prop> landmarks;
    std::vector<Scatter> scenery;
    std::vector<Decoration> decorations;
    Place place;
};

struct World {
    double height = 0;
    int levelCount = 0;
    /// A gate stands right before each of these levels.
    std::vector<int> gateLevels;
    /// The parts of the screen where something lies over the map.
    std::vector<Area> covers;
    /// The buttons among them, which stay put while the map scrolls: no level or gate may pass under one at any
    /// scroll, or a tap meant for it would open something else.
    std::vector<Area> fixedButtons;
    /// From the bottom up.
    std::vector<Region> regions;

    const Region& regionAt(double y) const;
};

World readWorld(const Json& source);

} // namespace bake::map
