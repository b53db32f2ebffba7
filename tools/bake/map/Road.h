#pragma once

#include "bake/map/World.h"

namespace bake::map {

/// One smooth curve through the road points of all regions.
class Road {
public:
    explicit Road(const World& world);

    /// Points along the whole road, no more than about a pixel apart.
    const std::vector<Point>& trace() const { return m_trace; }

    /// SVG path data from a region's first point to the next region's, with the origin at the region's base.
    std::string pathThrough(const Region& region) const;

private:
    /// A cubic Bezier curve between two neighbouring points.
    struct Bend {
        const Region* region;
        Point from, leaving, arriving, to;

        Point at(double t) const;
    };

    std::vector<Bend> m_bends;
    std::vector<Point> m_trace;
};

} // namespace bake::map
