#include "play/dropzone/ImpactListener.h"

#include <utility>

#include "play/WyxGameScene.h"
#include "play/dropzone/Physics.h"
#include "play/dropzone/TheBianfu.h"

namespace hexpot {
namespace {

// A ball grows livelier when its contact of this number is with a rim, or with a bat.
constexpr int kLivelyAtRimContact = 2;
constexpr int kLivelyAtBatContact = 3;
constexpr float kLivelyRestitution = 0.8f;

void countBounce(Bubble& ball, b2Fixture& fixture, int livelyAt) {
    if (++ball.m_bounce_count == livelyAt) {
        fixture.SetRestitution(kLivelyRestitution);
    }
}

} // namespace

void ImpactListener::BeginContact(b2Contact* contact) {
    // The filters let only a ball and something that is not a ball collide.
    b2Fixture* ballFixture = contact->GetFixtureA();
    b2Fixture* obstacle = contact->GetFixtureB();
    if (kindOf(*ballFixture) != BodyKind::Ball) {
        std::swap(ballFixture, obstacle);
    }
    auto& ball = dynamic_cast<Bubble&>(*nodeOf(*ballFixture->GetBody()));
    auto* layer = dynamic_cast<WyxGameScene*>(ball.parent());
    if (!layer) {
        return;
    }

    Node* struck = nodeOf(*obstacle->GetBody());
    if (auto* bat = dynamic_cast<TheBianfu*>(struck)) {
        layer->Bat_add_score(bat, bat->collide());
        layer->play_bianfu_sound(ball.m_bat_hits++);
        countBounce(ball, *ballFixture, kLivelyAtBatContact);
    } else if (kindOf(*obstacle) == BodyKind::Rim) {
        layer->play_wall_sound(WallKind::PotRim);
        layer->Ball_touch_pot(struck->position(), ball.m_type);
        countBounce(ball, *ballFixture, kLivelyAtRimContact);
    } else {
        layer->play_wall_sound(WallKind::SideWall);
    }
}

} // namespace hexpot
