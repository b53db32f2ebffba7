/*
 * Writes the level map as SVG markup, cut into horizontal strips that become separate pictures.
 * Each strip is a symbol whose view box selects its part of the world, filled with references to
 * the grounds, roads, sockets and props in reach. World coordinates have y pointing up and SVG has
 * it pointing down, so heights are negated on the way out.
 */
#include "bake/map/Painting.h"

#include "bake/core/Text.h"

#include <algorithm>

namespace bake::map {
namespace {

// A strip reaches this far up into the next one, so that no gap opens between them.
constexpr double kStripOverlap = 2;
/// How far a ground, or the glow of a prop, may reach beyond its own area.
constexpr double kOverhang = 400;

// Starts with a space, so attributes can be appended directly to a tag name or to each other.
std::string attribute(const std::string& name, const std::string& value) {
    return ' ' + name + '=' + inQuotes(value);
}

// A negative horizontal scale mirrors the part about its foot. A mirrored prop at (100, 250) with
// scale 0.5 gets "translate(100 -250) scale(-0.5 0.5)".
std::string useOf(const Prop& prop) {
    const std::string transform = "translate(" + numberText(prop.foot.x) + ' ' + numberText(-prop.foot.y) + ") scale(" +
                                  numberText(prop.isMirrored ? -prop.scale : prop.scale) + ' ' +
                                  numberText(prop.scale) + ')';
    return "<use" + attribute("href", '#' + prop.part) + attribute("transform", transform) +
           (prop.colour.empty() ? "" : attribute("color", prop.colour)) + "/>";
}

/// The grounds from back to front, the roads over them with a socket for each button, then the props.
std::string paintArea(const Area& area, const World& world, const std::vector<Stop>& stops,
                      const std::vector<Prop>& props) {
    const Area reach{area.left - kOverhang, area.bottom - kOverhang, area.right + kOverhang, area.top + kOverhang};
    std::string grounds;
    std::string roads;
    for (const Region& region : world.regions) {
        const auto layer = [&](const std::string& suffix) {
            return "<use" + attribute("href", '#' + region.name + suffix) + attribute("y", numberText(-region.base)) +
                   "/>";
        };
        if (reach.overlaps({0, region.base, kViewWidth, region.top})) {
            // Inserted at the front, so the first region's ground is painted last and covers those
            // of later regions where they overlap.
            grounds.insert(0, layer("-ground"));
            roads += layer("-road");
        }
    }
    std::string markup = grounds + roads;
    for (const Stop& stop : stops) {
        // The size is zero, so this asks whether the stop's point lies within reach. Gates get no
        // socket.
        if (!stop.isGate && reach.contains(Area::standing(stop.at, {}))) {
            markup += "<use" + attribute("href", '#' + world.regionAt(stop.at.y).name + "-socket") +
                      attribute("x", numberText(stop.at.x)) + attribute("y", numberText(-stop.at.y)) + "/>";
        }
    }
    // Props are painted in the order given, so later ones cover earlier ones.
    for (const Prop& prop : props) {
        if (reach.overlaps(prop.area())) {
            markup += useOf(prop);
        }
    }
    return markup;
}

} // namespace

// Neighbours round the same cut, so they meet exactly before the overlap is added. With a height
// of 1000 and, say, three strips, the cuts are 0, 333, 667 and 1000, and the strips span 0 to 335,
// 333 to 669 and 667 to 1000. The limit keeps the last strip from passing the top of the world.
Area stripArea(const World& world, int strip) {
    const auto cut = [&](int index) { return std::round(world.height * index / kStripCount); };
    return {0, cut(strip), kViewWidth, std::min(cut(strip + 1) + kStripOverlap, world.height)};
}

std::string paintWorld(const World& world, const Road& road, const std::vector<Stop>& stops,
                       const std::vector<Prop>& props) {
    std::string svg = "<svg>";
    for (const Region& region : world.regions) {
        svg += "<path" + attribute("id", region.name + "-line") + attribute("d", road.pathThrough(region)) + "/>";
    }
    // Strips count from the bottom; picture names start at 0, sheet names at 1. A strip from 0 to
    // 335 gets the view box "0 -335 720 335", as its upper edge has the smallest y in SVG.
    for (int strip = 0; strip < kStripCount; ++strip) {
        const Area area = stripArea(world, strip);
        // A sheet of its own for each strip: the map draws two or three at a time, and loads those near the view.
        svg += "<symbol" + attribute("data-name", "bg" + std::to_string(strip) + ".jpg") +
               attribute("data-sheet", "Map/map" + std::to_string(strip + 1) + ".jpg") +
               attribute("viewBox", "0 " + numberText(-area.top) + ' ' + numberText(kViewWidth) + ' ' +
                                        numberText(area.top - area.bottom)) +
               '>' + paintArea(area, world, stops, props) + "</symbol>";
    }
    return svg + "</svg>";
}

} // namespace bake::map
