#include "bake/map/Stops.h"

#include <algorithm>

namespace bake::map {
namespace {

constexpr Area kButton{-34, -29, 34, 33};
constexpr Area kStars{-29, 26, 29, 51};
constexpr Area kNumber{-24, -40, 24, -14};
constexpr Area kGate{-54, -48, 54, 52};

/// The steps to and from a gate are longer than the others by this factor.
constexpr double kGateStride = 1.2;

/// A button with its stars and number is a tall box with round corners. Measured by that shape, equal strides leave
/// equal gaps whichever way the road runs.
double strideOf(Point step) {
    constexpr double kTallness = 1.28;
    constexpr double kSquareness = 4;
    return std::pow(std::pow(step.x, kSquareness) + std::pow(step.y / kTallness, kSquareness), 1 / kSquareness);
}

/// Returns false if the road ends before the last stop.
bool pace(const std::vector<Point>& trace, double stride, std::vector<Stop>& stops) {
    auto here = trace.begin();
    for (std::size_t index = 0; index < stops.size(); ++index) {
        if (index > 0) {
            const double wanted = stops[index].isGate || stops[index - 1].isGate ? stride * kGateStride : stride;
            here = std::find_if(here, trace.end(),
                                [&, from = *here](Point point) { return strideOf(point - from) >= wanted; });
        }
        if (here == trace.end()) {
            return false;
        }
        stops[index].at = {std::round(here->x), std::round(here->y)};
    }
    return true;
}

void spread(const std::vector<Point>& trace, std::vector<Stop>& stops) {
    constexpr double kPrecision = 0.005;
    double fitting = 0;
    auto tooLong = static_cast<double>(trace.size());
    while (tooLong - fitting > kPrecision) {
        const double stride = (fitting + tooLong) / 2;
        (pace(trace, stride, stops) ? fitting : tooLong) = stride;
    }
    pace(trace, fitting, stops);
}

bool overlap(const std::vector<Area>& some, const std::vector<Area>& others) {
    return std::ranges::find_first_of(some, others, &Area::overlaps) != some.end();
}

bool canBeSeen(const Stop& stop, const World& world) {
    const std::vector<Area> areas = stop.areas();
    for (int scrolled = 0; scrolled <= world.height - kViewHeight; ++scrolled) {
        const Point shift{0, static_cast<double>(scrolled)};
        const auto isClear = [&](const Area& area) {
            return Area{0, 0, kViewWidth, kViewHeight}.movedBy(shift).contains(area) &&
                   std::ranges::none_of(world.covers,
                                        [&](const Area& cover) { return cover.movedBy(shift).overlaps(area); });
        };
        if (std::ranges::all_of(areas, isClear)) {
            return true;
        }
    }
    return false;
}

/// The name of a fixed button that the stop passes under at some scroll, or an empty one.
std::string buttonOver(const Stop& stop, const World& world) {
    for (const Area& area : stop.areas()) {
        for (const Area& button : world.fixedButtons) {
            // Scrolled by s, the stop stands s lower on the screen; s runs from 0 to the height the view can travel.
            const Area reach{area.left, area.bottom - (world.height - kViewHeight), area.right, area.top};
            if (button.overlaps(reach)) {
                return "the fixed button at [" + std::to_string(std::lround(button.left)) + ", " +
                       std::to_string(std::lround(button.bottom)) + "]";
            }
        }
    }
    return {};
}

std::string describe(const Stop& stop, const World& world) {
    const auto whole = [](double number) { return std::to_string(std::lround(number)); };
    return (stop.isGate ? "the gate before level " : "level ") + std::to_string(stop.level) + " at [" +
           whole(stop.at.x) + ", " + whole(stop.at.y - world.regionAt(stop.at.y).base) + ']';
}

void check(const std::vector<Stop>& stops, const World& world) {
    for (auto stop = stops.begin(); stop != stops.end(); ++stop) {
        const Place& place = world.regionAt(stop->at.y).place;
        const auto other = std::find_if(stops.begin(), stop,
                                        [&](const Stop& earlier) { return overlap(stop->areas(), earlier.areas()); });
        if (other != stop) {
            throw SourceError(place, describe(*stop, world) + " overlaps " + describe(*other, world));
        }
        if (!canBeSeen(*stop, world)) {
            throw SourceError(place, describe(*stop, world) + " cannot be scrolled into full view");
        }
        if (const std::string button = buttonOver(*stop, world); !button.empty()) {
            throw SourceError(place, describe(*stop, world) + " passes under " + button);
        }
    }
}

} // namespace

std::vector<Area> Stop::areas() const {
    if (isGate) {
        return {kGate.movedBy(at)};
    }
    return {kButton.movedBy(at), kStars.movedBy(at), kNumber.movedBy(at)};
}

std::vector<Stop> placeStops(const World& world, const Road& road) {
    std::vector<Stop> stops;
    for (int level = 1; level <= world.levelCount; ++level) {
        if (std::ranges::count(world.gateLevels, level) > 0) {
            stops.push_back({level, true, {}});
        }
        stops.push_back({level, false, {}});
    }
    spread(road.trace(), stops);
    check(stops, world);
    return stops;
}

} // namespace bake::map
