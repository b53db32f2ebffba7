#pragma once

#include <cmath>

// Points and areas of the level map, in design pixels with y pointing up.
namespace bake::map {

constexpr double kViewWidth = 720;
constexpr double kViewHeight = 1280;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

struct Area {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    /// The area of a thing that stands with the middle of its lower edge at `foot`.
    static Area standing(Point foot, Point size) {
        return {foot.x - size.x / 2, foot.y, foot.x + size.x / 2, foot.y + size.y};
    }

    Area movedBy(Point shift) const { return {left + shift.x, bottom + shift.y, right + shift.x, top + shift.y}; }
    bool overlaps(const Area& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    bool contains(const Area& other) const {
        return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
    }
};

} // namespace bake::map
