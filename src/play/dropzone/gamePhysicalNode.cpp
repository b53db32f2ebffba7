#include "play/dropzone/gamePhysicalNode.h"

#include <algorithm>
#include <array>

#include "board/Grid.h"
#include "play/dropzone/ImpactListener.h"
#include "play/dropzone/Physics.h"
#include "services/Effects.h"
#include "services/Random.h"

namespace hexpot {
namespace {

/// Metres per second squared.
constexpr float kGravity = 33;
/// Kilograms. Box2D would give a body of no density no mass, and it would never fall.
constexpr float kBallMass = 1;
constexpr float kBallRestitution = 0.5f;
/// Radians per second. Through friction it drives the ball along whatever it touches.
constexpr float kBallSpin = 6;
/// No ball that is free stays this long within its own radius of a place.
constexpr float kStuckSeconds = 1.5f;
/// As a share of the screen's width.
constexpr float kBatRadius = 0.035555556f / 2;

// Pushes in newtons, which act for one step; each is raised by a random part of the spread.
constexpr float kCellPush = 40;
constexpr float kBonusPush = 1000;
constexpr float kBonusLift = 800;
constexpr int kPushSpread = 100;

/// A part of a rim, in pixels: how high its body stands, and where its sparks appear.
struct RimPart {
    float bodyY;
    float markerY;
    int markerZ;
};

constexpr RimPart kPeg{128, 75, 10};
constexpr RimPart kDivider{64, 170, 100};
/// Metres.
constexpr float kDividerHalfHeight = 4;

/// The top wall, far above the screen.
float zoneHeight() {
    return 3 * playfieldTop();
}

b2Body* addBody(b2World& world, b2BodyType type, Vec2 position, Node* node) {
    b2BodyDef body;
    body.type = type;
    body.position = toMetres(position);
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    return world.CreateBody(&body);
}

/// Balls collide with everything but one another.
b2FixtureDef fixtureOf(BodyKind kind, const b2Shape& shape) {
    constexpr auto kBalls = static_cast<std::uint16_t>(BodyKind::Ball);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.filter.categoryBits = static_cast<std::uint16_t>(kind);
    fixture.filter.maskBits = kind == BodyKind::Ball ? static_cast<std::uint16_t>(~kBalls) : kBalls;
    return fixture;
}

b2CircleShape circle(float radiusInPixels) {
    b2CircleShape shape;
    shape.m_radius = radiusInPixels / kPixelsPerMetre;
    return shape;
}

/// A fixed, slippery body that gives a ball all its speed back.
b2Body* addBumper(b2World& world, BodyKind kind, Vec2 position, const b2Shape& shape, Node* node) {
    b2FixtureDef fixture = fixtureOf(kind, shape);
    fixture.friction = 0;
    fixture.restitution = 1;
    b2Body* body = addBody(world, b2_staticBody, position, node);
    body->CreateFixture(&fixture);
    return body;
}

float randomSide() {
    return randomBelow(2) == 1 ? 1.0f : -1.0f;
}

float randomPush(float least) {
    return least + static_cast<float>(randomBelow(kPushSpread));
}

void launch(b2Body& body, float side, float push, float lift) {
    body.ApplyForceToCenter({side * push, lift}, false);
    body.SetAngularVelocity(side * kBallSpin);
}

} // namespace

gamePhysicalNode::gamePhysicalNode() = default;
gamePhysicalNode::~gamePhysicalNode() = default;

void gamePhysicalNode::init_world() {
    m_listener = std::make_unique<ImpactListener>();
    m_world = std::make_unique<b2World>(b2Vec2{0, -kGravity});
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
    m_world->SetContactListener(m_listener.get());

    const float width = visibleSize().width;
    const std::array<Vec2, 4> corners{{{width, 0}, {0, 0}, {0, zoneHeight()}, {width, zoneHeight()}}};
    b2Body* walls = addBody(*m_world, b2_staticBody, {}, nullptr);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(toMetres(corners.at(i)), toMetres(corners.at((i + 1) % corners.size())));
        const b2FixtureDef fixture = fixtureOf(BodyKind::Wall, edge);
        walls->CreateFixture(&fixture);
    }
}

void gamePhysicalNode::init_pat() {
    const auto addRimPart = [this](const RimPart& part, float x, const b2Shape& shape) {
        addBumper(*m_world, BodyKind::Rim, {x, part.bodyY}, shape, addRimMarker({x, part.markerY}, part.markerZ));
    };
    for (const float x : m_pot_bounds) {
        addRimPart(kPeg, x, circle(0));
    }
    b2PolygonShape divider;
    divider.SetAsBox(0, kDividerHalfHeight);
    for (std::size_t i = 1; i + 1 < m_pot_bounds.size(); ++i) {
        addRimPart(kDivider, m_pot_bounds[i], divider);
    }
}

Node* gamePhysicalNode::addRimMarker(Vec2 position, int z) {
    Sprite* marker = Sprite::create("bat.png");
    marker->setVisible(false);
    marker->setPosition(position);
    parent()->addChild(marker, z);
    return marker;
}

void gamePhysicalNode::add_box(Node* bat) {
    const Vec2 centre = bat->position() + Vec2{0, ballRadius()};
    m_bat_bodies.push_back(addBumper(*m_world, BodyKind::Bat, centre, circle(visibleSize().width * kBatRadius), bat));
}

bool gamePhysicalNode::removeOldestBat() {
    if (m_bat_bodies.empty()) {
        return false;
    }
    m_world->DestroyBody(m_bat_bodies.front());
    m_bat_bodies.erase(m_bat_bodies.begin());
    return true;
}

void gamePhysicalNode::ball_simple_dowm(Bubble* cell) {
    b2Body* body = addBall(cell, ballRadius());
    const float side = randomSide();
    launch(*body, side, randomPush(kCellPush), 0);
}

void gamePhysicalNode::ball_last_dowm(Bubble* ball) {
    b2Body* body = addBall(ball, ball->contentSize().width / 2);
    const float side = randomSide();
    const float push = randomPush(kBonusPush);
    launch(*body, side, push, randomPush(kBonusLift));
}

b2Body* gamePhysicalNode::addBall(Bubble* ball, float radius) {
    // A cell from high on a tall board would come to rest on the top wall. Up there nobody sees it being moved.
    ball->setPositionY(std::min(ball->position().y, zoneHeight() - 2 * radius));
    spin(ball, 3);

    const b2CircleShape shape = circle(radius);
    b2FixtureDef fixture = fixtureOf(BodyKind::Ball, shape);
    fixture.friction = 1;
    fixture.restitution = kBallRestitution;
    b2Body* body = addBody(*m_world, b2_dynamicBody, ball->position(), ball);
    body->CreateFixture(&fixture);
    const b2MassData mass{kBallMass, b2Vec2_zero, 0};
    body->SetMassData(&mass);

    m_balls.emplace_back(ball);
    m_ball_bodies.push_back(body);
    m_stays.push_back({ball->position()});
    return body;
}

void gamePhysicalNode::removeBall(std::size_t index) {
    m_world->DestroyBody(m_ball_bodies.at(index));
    m_ball_bodies.erase(m_ball_bodies.begin() + static_cast<std::ptrdiff_t>(index));
    m_stays.erase(m_stays.begin() + static_cast<std::ptrdiff_t>(index));
    m_balls.erase(m_balls.begin() + static_cast<std::ptrdiff_t>(index));
}

bool gamePhysicalNode::isStuck(std::size_t index) const {
    // Its body cannot tell: nothing slows its spin, so it never sleeps.
    return m_stays.at(index).seconds >= kStuckSeconds;
}

void gamePhysicalNode::updateBoxSprite(float dt) {
    m_world->Step(dt, 1, 1);
    for (std::size_t index = 0; index < m_balls.size(); ++index) {
        const Vec2 position = toPixels(m_ball_bodies[index]->GetPosition());
        m_balls[index]->setPosition(position);
        Stay& stay = m_stays[index];
        stay.seconds += dt;
        if (position.distance(stay.position) > ballRadius()) {
            stay = {position};
        }
    }
}

} // namespace hexpot
