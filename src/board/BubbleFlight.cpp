#include "board/Bubble.h"
#include "board/BubbleHost.h"
#include "board/Decorations.h"
#include "board/Flight.h"
#include "board/Grid.h"

namespace hexpot {
namespace {

/// A ball that comes down this far, as a share of the screen's height, is lost.
constexpr float kBottomLine = 0.1875f;

/// Where a ball flies out of the window.
float windowTop() {
    return visibleSize().height + ballRadius();
}

} // namespace

float BubbleHost::flightCeiling() const {
    return windowTop();
}

FlightBounds::FlightBounds(float ceiling)
    : m_radius(ballRadius()),
      m_width(visibleSize().width),
      m_top(playfieldTop()),
      m_bottom(kBottomLine * visibleSize().height),
      m_ceiling(ceiling) {}

bool FlightBounds::meetsWall(Vec2 point, Vec2 velocity) const {
    // Only a ball heading outward is turned, or rounding could trap it in the wall.
    return velocity.x < 0 ? point.x - m_radius <= 0 : velocity.x > 0 && point.x + m_radius >= m_width;
}

bool FlightBounds::atTopLine(Vec2 point) const {
    return point.y - m_radius >= m_top - m_radius;
}

Meeting FlightBounds::meet(Vec2 point, Vec2& velocity, bool bouncesAtTop) const {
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

bool FlightBounds::isTestPoint(Vec2 point, Vec2 velocity, bool bouncesAtTop, int& pixelsSinceTest) const {
    const bool turnsNext = meetsWall(point, velocity) || (bouncesAtTop && velocity.y > 0 && atTopLine(point));
    if (++pixelsSinceTest < kFlightTestStride && !turnsNext) {
        return false;
    }
    pixelsSinceTest = 0;
    return true;
}

void Bubble::shootfire(Vec2 direction) {
    if (m_type == BallType::Fire) {
        setRotation(90 - direction.angle() / kRadiansPerDegree);
    }
    m_is_flying = true;
    m_pixels_since_test = 0;
    m_at_cell = false;
    m_velocity = direction.y < 0 ? -direction : direction;
}

void Bubble::update(float /*dt*/) {
    if (!m_is_flying || m_at_cell || m_type == BallType::CeilingAnchor) {
        return;
    }
    trailFlame();
    BubbleHost* layer = host();
    const FlightBounds bounds(layer ? layer->flightCeiling() : windowTop());
    const bool bouncesAtTop = m_bounce_top && m_type != BallType::Fire;
    for (int step = 0; step < m_step_count; ++step) {
        meetBounds(bounds);
        if (m_life < 1) {
            m_is_flying = false;
            die();
            return;
        }
        setPosition(position() + m_velocity);
        if (bounds.isTestPoint(position(), m_velocity, bouncesAtTop, m_pixels_since_test) && layer &&
            layer->stopsFlight(*this)) {
            m_at_cell = true;
            return;
        }
    }
}

void Bubble::trailFlame() {
    Node* flame = childNamed(decoration::kFlame);
    if (flame && flame->rotation() == 0) {
        flame->setPositionY(contentSize().width);
        flame->setRotation(180);
    }
}

void Bubble::meetBounds(const FlightBounds& bounds) {
    const bool isFire = m_type == BallType::Fire;
    switch (bounds.meet(position(), m_velocity, m_bounce_top && !isFire)) {
    case Meeting::SideWall:
        reboundOffWall();
        break;
    case Meeting::End:
        m_life = 0;
        break;
    case Meeting::Nothing:
        if (isFire && bounds.atTopLine(position())) {
            m_life = 0;
        }
        break;
    case Meeting::TopLine:
        break;
    }
}

void Bubble::reboundOffWall() {
    if (BubbleHost* layer = host()) {
        layer->play_wall_sound(WallKind::SideWall);
    }
    if (m_type == BallType::Fire) {
        --m_life;
        setRotation(-rotation());
    }
}

} // namespace hexpot
