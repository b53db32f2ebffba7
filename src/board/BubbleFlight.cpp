/*
 * Flies a fired ball over the screen in small steps. shootfire() sets the heading and resets the
 * flight state, and update() then repeats one cycle: ask FlightBounds what the ball meets, react,
 * move, and at test points ask the host whether something stops it. The flight ends with m_at_cell
 * set, or with die() once the life is used up.
 */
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

void Bubble::shootfire(Vec2 direction) {
    if (m_type == BallType::Fire) {
        // A heading straight up is 90 degrees and gives rotation 0; one straight to the right
        // gives 90.
        setRotation(90 - direction.angle() / kRadiansPerDegree);
    }
    m_is_flying = true;
    m_pixels_since_test = 0;
    m_at_cell = false;
    // A downward heading is reversed, so (0.3, -0.9) flies as (-0.3, 0.9).
    m_velocity = direction.y < 0 ? -direction : direction;
}

// The frame time is ignored: a ball moves m_step_count steps per call, however long the frame was.
void Bubble::update(float /*dt*/) {
    if (!m_is_flying || m_at_cell || m_type == BallType::CeilingAnchor) {
        return;
    }
    trailFlame();
    BubbleHost* layer = host();
    const FlightBounds bounds(layer ? layer->flightCeiling() : windowTop());
    const bool bouncesAtTop = m_bounce_top && m_type != BallType::Fire;
    const bool isFire = m_type == BallType::Fire;
    for (int step = 0; step < m_step_count; ++step) {
        // Most pixels meet nothing, and a ball that meets nothing has nothing more to do unless it burns.
        if (const Meeting meeting = bounds.meet(position(), m_velocity, bouncesAtTop);
            meeting != Meeting::Nothing || isFire) {
            meetBounds(meeting, bounds);
        }
        // Checked before the move, so a ball that has just met its end goes no further. Nothing
        // follows die(), which may have detached the ball.
        if (m_life < 1) {
            m_is_flying = false;
            die();
            return;
        }
        setPosition(position() + m_velocity);
        // isTestPoint() comes first because it advances the pixel counter; the board is asked only
        // when it says so.
        if (bounds.isTestPoint(position(), m_velocity, bouncesAtTop, m_pixels_since_test) && layer &&
            layer->stopsFlight(*this)) {
            m_at_cell = true;
            return;
        }
    }
}

// A rotation of 0 marks a flame not yet turned, so the flip happens once.
void Bubble::trailFlame() {
    Node* flame = childNamed(decoration::kFlame);
    if (flame && flame->rotation() == 0) {
        flame->setPositionY(contentSize().width);
        flame->setRotation(180);
    }
}

// Fire ends at the top line through the Nothing case, because update() passes it no bounce there.
void Bubble::meetBounds(Meeting meeting, const FlightBounds& bounds) {
    const bool isFire = m_type == BallType::Fire;
    switch (meeting) {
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

// meet() has already mirrored the velocity; here a fire ball's tilt follows, for example from 30
// to -30.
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
