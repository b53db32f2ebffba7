#pragma once

#include <cmath>

#include "data/Prelude.h"

// The way of a fired ball, pixel by pixel. The ball in flight and the aiming guide both take it, so that the guide
// marks the cell that stops the ball.
namespace hexpot {

/// A ball in flight is tested against the board after every this many pixels, and where it meets a wall.
constexpr int kFlightTestStride = 20;

/// What a ball meets before its next pixel.
enum class Meeting { Nothing, SideWall, TopLine, End };

/// The field in which a ball flies, on the present screen. Points are the ball's centre, in screen pixels. Its tests
/// run for every pixel of every flight, the guide's and the players' in the tools too, so they are inline.
class FlightBounds {
public:
    /// Above `ceiling` nothing can stop the ball any more.
    explicit FlightBounds(float ceiling);

    /// Turns the heading off a side wall, or off the top line when the ball `bouncesAtTop`.
    Meeting meet(Vec2 point, Vec2& velocity, bool bouncesAtTop) const {
        if (meetsWall(point, velocity)) {
            velocity.x = -velocity.x;
            return Meeting::SideWall;
        }
        if (bouncesAtTop && atTopLine(point)) {
            velocity.y = -std::abs(velocity.y);
            return Meeting::TopLine;
        }
        return point.y - m_radius <= m_bottom || point.y > m_ceiling ? Meeting::End : Meeting::Nothing;
    }

    bool atTopLine(Vec2 point) const { return point.y - m_radius >= m_top - m_radius; }

    /// Whether the ball is tested against the board after the pixel that took it here, as the counter goes.
    bool isTestPoint(Vec2 point, Vec2 velocity, bool bouncesAtTop, int& pixelsSinceTest) const {
        const bool turnsNext = meetsWall(point, velocity) || (bouncesAtTop && velocity.y > 0 && atTopLine(point));
        if (++pixelsSinceTest < kFlightTestStride && !turnsNext) {
            return false;
        }
        pixelsSinceTest = 0;
        return true;
    }

private:
    bool meetsWall(Vec2 point, Vec2 velocity) const {
        // Only a ball heading outward is turned, or rounding could trap it in the wall.
        return velocity.x < 0 ? point.x - m_radius <= 0 : velocity.x > 0 && point.x + m_radius >= m_width;
    }

    float m_radius;
    float m_width;
    float m_top;
    float m_bottom;
    float m_ceiling;
};

} // namespace hexpot
