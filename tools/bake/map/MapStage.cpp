/*
 * Builds the level map from its world description: one SVG painting for the backgrounds, two
 * published tables, and layout templates that repeat a widget per strip and per gate. Road and
 * stops are worked out once and passed on, so that painting, level table and templates agree on
 * positions. The map's layout is checked against the world's height before anything is painted.
 */
#include "bake/map/MapStage.h"

#include "bake/core/Text.h"
#include "bake/map/Painting.h"
#include "bake/map/Scenery.h"
#include "bake/map/Tables.h"

#include <algorithm>

namespace bake {
namespace {

/// A template that repeats a widget at each of the points, with its `number` and its place `at`.
Json repeatedAt(const std::vector<map::Point>& points, int firstNumber) {
    Json::List entries;
    for (const map::Point point : points) {
        Json entry;
        // The size is taken before the entry is added, so the first one gets firstNumber itself:
        // strips count from 0, gates from 1.
        entry.set("number", {static_cast<double>(firstNumber + std::ssize(entries))});
        entry.set("at", Json::numbers({point.x, point.y}));
        entries.push_back(std::move(entry));
    }
    Json repeated;
    repeated.set("each", {std::move(entries)});
    return repeated;
}

Json layoutTemplates(const map::World& world, const std::vector<map::Stop>& stops) {
    // The points start at zero, so x stays at the left edge and just the strip's lower edge is
    // filled in.
    std::vector<map::Point> strips(map::kStripCount);
    for (int strip = 0; strip < map::kStripCount; ++strip) {
        strips[strip].y = map::stripArea(world, strip).bottom;
    }
    std::vector<map::Point> gates;
    for (const map::Stop& stop : stops) {
        if (stop.isGate) {
            gates.push_back(stop.at);
        }
    }
    Json templates;
    templates.set("each-map-strip", repeatedAt(strips, 0));
    templates.set("each-map-gate", repeatedAt(gates, 1));
    return templates;
}

/// A painting of another height would end short of the scroll view, or out of its reach.
void checkFillsScrollView(const map::World& world, const fs::path& layoutPath) {
    // The layout is read as written, without expanding its shorthand, so an innerSize checked here
    // must hold a literal number as its second entry.
    const Json layout = Json::parse(readFile(layoutPath), layoutPath);
    for (const Json& widget : layout.listOrEmpty("children")) {
        const Json* size = widget.find("innerSize");
        if (size && size->list().at(1).number() != world.height) {
            size->fail("the heights of the map's regions add up to " + numberText(world.height));
        }
    }
}

} // namespace

Json bakeMap(Context& context, PictureSet& pictures) {
    const fs::path path = context.contentDir() / "map/world.json";
    // Content without a map is allowed; the empty object returned holds no templates.
    if (!fs::exists(path)) {
        return {};
    }
    const map::World world = map::readWorld(Json::parse(readFile(path), path));
    checkFillsScrollView(world, context.contentDir() / "layouts/map/map.json");
    const map::Road road(world);
    const std::vector<map::Stop> stops = map::placeStops(world, road);

    Element painting = parseSvg(map::paintWorld(world, road, stops, map::arrangeProps(world, road, stops)), path);
    // The painting refers to grounds, roads and sockets by id. The drawings from the map folder
    // join the same document before it is handed over, so that those references can find their
    // targets.
    for (const fs::path& parts : context.sources("map", ".svg")) {
        std::ranges::move(parseSvg(readFile(parts), parts).children, std::back_inserter(painting.children));
    }
    pictures.addSvg(painting);

    context.publish("CSV/LevelMapData.csv", map::levelTable(stops), {path});
    context.publish("env.csv", map::decorationTable(world), {path});
    return layoutTemplates(world, stops);
}

} // namespace bake
