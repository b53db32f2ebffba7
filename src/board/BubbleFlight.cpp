#include "board/Bubble.h"
#include "board/BubbleHost.h"
#include "board/Decorations.h"
#include "board/Grid.h"

namespace hexpot {
namespace {

/// A ball that comes down this far, as a share of the screen's height, is lost.
constexpr float kBottomLine = 0.1875f;

} // namespace

void Bubble::shootfire(Vec2 direction) {
    if (m_type == BallType::Fire) {
        setRotation(90 - direction.angle() / kRadiansPerDegree);
    }
    m_is_flying = true;
    m_velocity = direction.y < 0 ? -direction : direction;
}

void Bubble::update(float /*dt*/) {
    if (!m_is_flying || m_type == BallType::CeilingAnchor) {
        return;
    }
    trailFlame();
    for (int step = 0; step < m_step_count; ++step) {
        meetBounds();
        if (m_life < 1) {
            m_is_flying = false;
            die();
            return;
        }
        setPosition(position() + m_velocity);
    }
}

void Bubble::trailFlame() {
    Node* flame = childNamed(decoration::kFlame);
    if (flame && flame->rotation() == 0) {
        flame->setPositionY(contentSize().width);
        flame->setRotation(180);
    }
}

void Bubble::meetBounds() {
    const Size screen = visibleSize();
    const float radius = ballRadius();
    const float lowerEdge = position().y - radius;
    const bool isFire = m_type == BallType::Fire;
    const bool atTopLine = lowerEdge >= playfieldTop() - radius;
    // Only a ball heading outward is turned, or rounding could trap it in the wall.
    const bool atWall = m_velocity.x < 0 ? position().x - radius <= 0 : position().x + radius >= screen.width;

    if (atWall && m_velocity.x != 0) {
        reboundOffWall();
    } else if (atTopLine && m_bounce_top && !isFire) {
        m_velocity.y = -std::abs(m_velocity.y);
    } else if (lowerEdge <= kBottomLine * screen.height || lowerEdge >= screen.height || (atTopLine && isFire)) {
        m_life = 0;
    }
}

void Bubble::reboundOffWall() {
    if (BubbleHost* layer = host()) {
        layer->play_wall_sound(WallKind::SideWall);
    }
    m_velocity.x = -m_velocity.x;
    if (m_type == BallType::Fire) {
        --m_life;
        setRotation(-rotation());
    }
}

} // namespace hexpot
