#pragma once

#include <memory>
#include <vector>

#include "board/Bubble.h"

class b2Body;
class b2World;

namespace hexpot {

class ImpactListener;

/// The drop zone: the physics world in which falling balls bounce off walls, bats and the rims of the pots.
/// It is a child of the play layer and shares its coordinates.
class gamePhysicalNode : public Node {
public:
    static gamePhysicalNode* create() { return make<gamePhysicalNode>(); }
    gamePhysicalNode();
    ~gamePhysicalNode() override;

    /// Builds the world and its walls.
    void init_world();
    /// Builds the rims of the pots. The node must have its parent by now.
    void init_pat();

    /// Gives a bat that has reached its spot a body.
    void add_box(Node* bat);
    /// False when no bat has a body.
    bool removeOldestBat();

    // Each gives the ball a body, a push and a spin, and appends it to `m_balls`.
    /// A cell that has left the board.
    void ball_simple_dowm(Bubble* cell);
    /// A bonus ball, which is thrown from the launcher.
    void ball_last_dowm(Bubble* ball);
    void removeBall(std::size_t index);
    /// Whether a ball has come to rest above the pots, wedged between a bat and a rim.
    bool isStuck(std::size_t index) const;

    /// Steps the world and moves the balls after their bodies.
    void updateBoxSprite(float dt);

    /// The x of the six rims.
    const std::vector<float> m_pot_bounds{0, 155, 293, 425, 562, 720};
    /// The balls in the zone and their bodies, index for index. Only this class changes them.
    std::vector<RefPtr<Bubble>> m_balls;
    std::vector<b2Body*> m_ball_bodies;

private:
    /// Where a ball has been lingering, and for how long.
    struct Stay {
        Vec2 position;
        float seconds = 0;
    };

    b2Body* addBall(Bubble* ball, float radius);
    Node* addRimMarker(Vec2 position, int z);

    /// Declared before the world, which points at it.
    std::unique_ptr<ImpactListener> m_listener;
    std::unique_ptr<b2World> m_world;
    /// Index for index with `m_balls`.
    std::vector<Stay> m_stays;
    /// Oldest first.
    std::vector<b2Body*> m_bat_bodies;
};

} // namespace hexpot
