/*
 * Turns the JSON source into a world whose heights all count from its foot. The regions are
 * stacked in the order of the source, each starting where the one before it ends, and every reader
 * below adds its region's base to the points it reads. Looking up a region by height relies on
 * that stacking.
 */
#include "bake/map/World.h"

#include <algorithm>

namespace bake::map {
namespace {

// The callers index the list without checks of their own, so the length has to be settled here.
const Json::List& listOf(const Json& value, std::size_t length) {
    if (value.list().size() != length) {
        value.fail("expected " + std::to_string(length) + " numbers");
    }
    return value.list();
}

Point readPoint(const Json& value) {
    const Json::List& numbers = listOf(value, 2);
    return {numbers[0].number(), numbers[1].number()};
}

Area readArea(const Json& value) {
    const Json::List& numbers = listOf(value, 4);
    return {numbers[0].number(), numbers[1].number(), numbers[2].number(), numbers[3].number()};
}

// The size is stored with the scale applied: [100, 80] at a scale of 0.5 becomes 50 by 40.
Prop readLandmark(const Json& source, Point origin) {
    const double scale = source.numberOr("scale", 1);
    const Json* mirrored = source.find("mirrored");
    return {.part = source.stringOr("part", {}),
            .foot = origin + readPoint(source["at"]),
            .size = readPoint(source["size"]) * scale,
            .scale = scale,
            .isMirrored = mirrored && mirrored->boolean(),
            .colour = source.stringOr("color", {})};
}

Scatter readScatter(const Json& source, const Region& region) {
    // An area given as "within" counts from the region's base and is moved up by it; without one,
    // the whole region is open. Base and top must therefore be set before this is called. The size
    // stays unscaled, as each copy gets a scale of its own.
    const Json* within = source.find("within");
    Scatter scatter{
        .part = source["part"].string(),
        .size = readPoint(source["size"]),
        .count = static_cast<int>(source["count"].number()),
        .ground = within ? readArea(*within).movedBy({0, region.base}) : Area{0, region.base, kViewWidth, region.top},
        .colours = {}};
    for (const Json& colour : source.listOrEmpty("colors")) {
        scatter.colours.push_back(colour.string());
    }
    return scatter;
}

void readDecorations(const Json& source, Region& region) {
    const std::string armature = source.stringOr("armature", {});
    // An armature called "bird" gives "bird/bird.ExportJson". The "particles" entry is read just
    // when there is no armature.
    const std::string file =
        armature.empty() ? source["particles"].string() : armature + '/' + armature + ".ExportJson";
    for (const Json& point : source["at"].list()) {
        region.decorations.push_back({armature, file, readPoint(point) + Point{0, region.base}});
    }
}

Region readRegion(const Json& source, double base) {
    Region region;
    region.name = source["name"].string();
    region.base = base;
    region.top = base + source["height"].number();
    // Kept so that a stop that cannot stand where the road puts it can be reported at this road in
    // the source.
    region.place = source["road"].place();
    for (const Json& point : source["road"].list()) {
        region.road.push_back(readPoint(point) + Point{0, base});
    }
    if (region.road.size() < 2) {
        source["road"].fail("a road needs two points at least");
    }
    for (const Json& landmark : source.listOrEmpty("landmarks")) {
        region.landmarks.push_back(readLandmark(landmark, {0, base}));
    }
    for (const Json& scatter : source.listOrEmpty("scenery")) {
        region.scenery.push_back(readScatter(scatter, region));
    }
    for (const Json& decoration : source.listOrEmpty("decorations")) {
        readDecorations(decoration, region);
    }
    return region;
}

} // namespace

const Region& World::regionAt(double y) const {
    // Finds the first region whose top lies above y. With tops at 1000 and 2000, a y of 999 gives
    // the first region and 1000 the second, so a shared border belongs to the upper one. From 2000
    // on nothing is found and the last region answers, which needs the list not to be empty.
    const auto found = std::ranges::upper_bound(regions, y, {}, &Region::top);
    return found == regions.end() ? regions.back() : *found;
}

World readWorld(const Json& source) {
    World world;
    world.levelCount = static_cast<int>(source["levels"].number());
    for (const Json& level : source.listOrEmpty("gates")) {
        world.gateLevels.push_back(static_cast<int>(level.number()));
    }
    for (const Json& cover : source.listOrEmpty("covers")) {
        world.covers.push_back(readArea(cover));
    }
    for (const Json& button : source.listOrEmpty("fixed buttons")) {
        world.fixedButtons.push_back(readArea(button));
        // A fixed button hides the map like any other cover, so it goes into both lists.
        world.covers.push_back(world.fixedButtons.back());
    }
    for (const Json& region : source["regions"].list()) {
        // The old height is the new region's base, and the region's top becomes the new height.
        // Regions 1280 and 1000 high get the bases 0 and 1280 and make a world of 2280.
        world.height = world.regions.emplace_back(readRegion(region, world.height)).top;
    }
    // In a world lower than the screen there would be no scroll position at which to test whether
    // a stop can be seen.
    if (world.height < kViewHeight || world.levelCount < 2) {
        source.fail("a world needs two levels and the height of the screen at least");
    }
    return world;
}

} // namespace bake::map
