#pragma once

#include "data/Prelude.h"

// The way of a fired ball, pixel by pixel. The ball in flight and the aiming guide both take it, so that the guide
// marks the cell that stops the ball.
namespace hexpot {

/// A ball in flight is tested against the board after every this many pixels, and where it meets a wall.
constexpr int kFlightTestStride = 20;

/// What a ball meets before its next pixel.
enum class Meeting { Nothing, SideWall, TopLine, End };

/// The field in which a ball flies, on the present screen. Points are the ball's centre, in screen pixels.
class FlightBounds {
public:
    /// Above `ceiling` nothing can stop the ball any more.
    explicit FlightBounds(float ceiling);

    /// Turns the heading off a side wall, or off the top line when the ball `bouncesAtTop`.
    Meeting meet(Vec2 point, Vec2& velocity, bool bouncesAtTop) const;
    bool atTopLine(Vec2 point) const;
    /// Whether the ball is tested against the board after the pixel that took it here, as the counter goes.
    bool isTestPoint(Vec2 point, Vec2 velocity, bool bouncesAtTop, int& pixelsSinceTest) const;

private:
    bool meetsWall(Vec2 point, Vec2 velocity) const;

    float m_radius;
    float m_width;
    float m_top;
    float m_bottom;
    float m_ceiling;
};

} // namespace hexpot
