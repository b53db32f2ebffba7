/*
 * Joins the road points of all regions into one chain of cubic curves, then samples it for the
 * code that places stops and scenery. The constructor does both. The curves keep pointers to the
 * world's regions, so the world must outlive the road and its list of regions must stay put.
 */
#include "bake/map/Road.h"

#include "bake/core/Text.h"

#include <algorithm>

namespace bake::map {

Point Road::Bend::at(double t) const {
    const double u = 1 - t;
    return from * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) + to * (t * t * t);
}

Road::Road(const World& world) {
    std::vector<Point> points;
    std::vector<const Region*> owners;
    for (const Region& region : world.regions) {
        points.insert(points.end(), region.road.begin(), region.road.end());
        owners.resize(points.size(), &region);
    }
    // At each point the road runs parallel to the line between that point's neighbours.
    const auto heading = [&](std::size_t index) {
        // The first and the last point lack a neighbour and stand in for it themselves. The floor
        // of 1 on the length avoids a division by zero where points coincide.
        const Point chord =
            points[std::min(index + 1, points.size() - 1)] - points[std::max<std::size_t>(index, 1) - 1];
        return chord * (1 / std::max(chord.length(), 1.0));
    };
    constexpr double kHandleShare = 0.36;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Point from = points[index];
        const Point to = points[index + 1];
        const double span = (to - from).length();
        const Bend bend{owners[index], from, from + heading(index) * (span * kHandleShare),
                        to - heading(index + 1) * (span * kHandleShare), to};
        m_bends.push_back(bend);
        // A span of 2.5 gives t = 0, 0.4 and 0.8. The end is left to the next curve, which starts
        // there, and the road's very last point is added after the loop.
        for (int step = 0; step < span; ++step) {
            m_trace.push_back(bend.at(step / span));
        }
    }
    m_trace.push_back(points.back());
}

std::string Road::pathThrough(const Region& region) const {
    const auto text = [&](Point point) { return numberText(point.x) + ',' + numberText(region.base - point.y) + ' '; };
    std::string path = 'M' + text(region.road.front());
    // Regions are told apart by address, so a copy of a region matches no curve. The curve that
    // crosses into the next region belongs to the lower one.
    for (const Bend& bend : m_bends) {
        if (bend.region == &region) {
            path += 'C' + text(bend.leaving) + text(bend.arriving) + text(bend.to);
        }
    }
    return path;
}

} // namespace bake::map
