#pragma once

#include <cmath>
#include <numbers>

// Plane geometry in design pixels: the origin is bottom left, y points up, rotation is clockwise in degrees.
namespace engine {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any two numbers, so that cells and pixels can be written without casts.
    template <class X, class Y>
    constexpr Vec2(X right, Y up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// The zero vector stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? *this : *this / length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    /// The point at the given fractions of the width and height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// An affine map, given by where it sends the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns about `pivot`, then puts the pivot at `position`.
    static Transform place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot = {});

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The smallest upright box round the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it yields one that sends every point to infinity.
    Transform inverse() const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
};

} // namespace engine
