/*
 * Settles where all props stand: landmarks keep the places that the world gives them, while
 * scenery is thrown at random and kept where it fits. The areas to keep clear are gathered first,
 * for the whole world. Then the regions are filled in turn, and each new piece is tested against
 * all props placed before it.
 */
#include "bake/map/Scenery.h"

#include <algorithm>
#include <random>

namespace bake::map {
namespace {

constexpr int kTriesPerProp = 60;
constexpr double kLeastScale = 0.75;
constexpr double kMostScale = 1.15;

/// Scenery may stand partly behind other scenery: only this much of its width and height is its own.
Area coreOf(const Prop& prop) {
    constexpr Point kShare{0.75, 0.6};
    return Area::standing(prop.foot, {prop.size.x * kShare.x, prop.size.y * kShare.y});
}

std::vector<Area> reservedAreas(const World& world, const Road& road, const std::vector<Stop>& stops) {
    constexpr Area kRoadSquare{-30, -32, 30, 30};
    constexpr std::size_t kSquareSpacing = 16;
    std::vector<Area> reserved;
    // One square of 60 by 62 for every 16th point is enough: the points are about a pixel apart at
    // most, so neighbouring squares overlap widely and leave no gap.
    for (std::size_t index = 0; index < road.trace().size(); index += kSquareSpacing) {
        reserved.push_back(kRoadSquare.movedBy(road.trace()[index]));
    }
    for (const Stop& stop : stops) {
        std::ranges::copy(stop.areas(), std::back_inserter(reserved));
    }
    // Clearings, the landmarks without a part, are reserved here too, though they never become
    // props.
    for (const Region& region : world.regions) {
        std::ranges::transform(region.landmarks, std::back_inserter(reserved), &Prop::area);
    }
    return reserved;
}

Prop randomProp(const Scatter& scatter, std::mt19937& random) {
    // The standard's distributions differ from one library to the next; its generators do not.
    const auto between = [&](double least, double most) {
        return std::lerp(least, most, static_cast<double>(random()) / std::mt19937::max());
    };
    const double scale = between(kLeastScale, kMostScale);
    // Braced fields are evaluated in order, so the draws run scale, x, y, then a colour if there
    // are any. Another order would move the scenery of every map.
    return {.part = scatter.part,
            .foot = {between(scatter.ground.left, scatter.ground.right),
                     between(scatter.ground.bottom, scatter.ground.top)},
            .size = scatter.size * scale,
            .scale = scale,
            .isMirrored = false,
            .colour = scatter.colours.empty() ? std::string() : scatter.colours[random() % scatter.colours.size()]};
}

void strew(const Scatter& scatter, const std::vector<Area>& reserved, std::vector<Prop>& props) {
    // A generator of its own, so that a change to one scatter leaves the others much as they were.
    std::seed_seq seed(scatter.part.begin(), scatter.part.end());
    std::mt19937 random(seed);
    int placed = 0;
    // A count of 10 allows 600 tries. When they run out, fewer props stand and no error is raised.
    for (int attempt = 0; placed < scatter.count && attempt < scatter.count * kTriesPerProp; ++attempt) {
        Prop prop = randomProp(scatter, random);
        // The whole prop must keep off the reserved areas, but among props it is enough that the
        // cores do not meet.
        if (std::ranges::none_of(reserved, [&](const Area& area) { return area.overlaps(prop.area()); }) &&
            std::ranges::none_of(props, [&](const Prop& other) { return coreOf(other).overlaps(coreOf(prop)); })) {
            props.push_back(std::move(prop));
            ++placed;
        }
    }
}

} // namespace

std::vector<Prop> arrangeProps(const World& world, const Road& road, const std::vector<Stop>& stops) {
    const std::vector<Area> reserved = reservedAreas(world, road, stops);
    std::vector<Prop> props;
    for (const Region& region : world.regions) {
        std::ranges::copy_if(region.landmarks, std::back_inserter(props),
                             [](const Prop& prop) { return !prop.part.empty(); });
        for (const Scatter& scatter : region.scenery) {
            strew(scatter, reserved, props);
        }
    }
    // The highest foot comes first, being farthest back. Equal heights keep their order of
    // placing, so a landmark stays before the scenery of its own region.
    std::ranges::stable_sort(props, std::greater(), [](const Prop& prop) { return prop.foot.y; });
    return props;
}

} // namespace bake::map
