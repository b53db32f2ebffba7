/*
 * Checks the node tree for placement, order, fading and lifetime. The first three tests ask the
 * nodes themselves and draw no frame; the later ones show nodes through the fixture's `driver`,
 * then read pixels or step frames. Lifetime hangs on those steps: a removed node or a replaced
 * scene lasts until the frame is over.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "support/DriverTest.h"

namespace hexpot {
namespace {

using namespace engine;
using testing::ElementsAre;

using SceneGraph = DriverTest;

Node* named(const char* name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

TEST_F(SceneGraph, ChildrenStandFromTheLowerLeftCornerAndTurnClockwise) {
    Node* parent = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchor({0.5f, 0.5f});
    parent->setPosition({200, 300});
    Node* child = Node::create();
    parent->addChild(child);
    // Half of 100 by 40 back from the anchor point (200, 300) gives the parent's corner (150,
    // 280), where a child at (0, 0) stands.
    EXPECT_EQ(child->screenPosition(), Vec2(150, 280));

    child->setPosition({50, 30});
    parent->setRotation(90);
    // (50, 30) lies 10 above the anchor point (50, 20); a clockwise quarter turn makes that 10 to
    // the right, hence (210, 300).
    EXPECT_LT(child->screenPosition().distance({210, 300}), 0.01f);
    EXPECT_NEAR(parent->boundingBox().size.width, 40, 0.01f);
    EXPECT_EQ(Sprite::create()->contentSize(), Size{});
}

TEST_F(SceneGraph, ALayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    Layer* layer = Layer::create();
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->toScreen().apply({}), Vec2(10, 20));
    layer->setScale(0.5f);
    // Halving moves the corner half way to the centre: by (180, 320) from (10, 20), as for a layer
    // of 720 by 1280.
    EXPECT_EQ(layer->toScreen().apply({}), Vec2(190, 340));
}

TEST_F(SceneGraph, ChildrenAreOrderedByZThenByAdding) {
    Node* parent = Node::create();
    parent->addChild(named("front"), 2);
    parent->addChild(named("first"));
    parent->addChild(named("second"));
    parent->addChild(named("raised"), -1);
    parent->childNamed("raised")->setZ(0);

    std::vector<std::string> order;
    for (const Node* child : parent->children()) {
        order.push_back(child->name());
    }
    EXPECT_THAT(order, ElementsAre("first", "second", "raised", "front"));
}

TEST_F(SceneGraph, AColourLayerStartsTransparentAndDoesNotFadeItsChildren) {
    ColorLayer* veil = driver.show(ColorLayer::create(kWhite));
    EXPECT_EQ(driver.pixelAt({100, 100}), kBlack);
    // The red child would stay unseen if the veil's own zero opacity were passed down to it.
    veil->addChild(ColorLayer::create({255, 0, 0}, kOpaque));
    EXPECT_EQ(driver.pixelAt({100, 100}), (Color{255, 0, 0}));
}

TEST_F(SceneGraph, ARemovedNodeLivesToTheEndOfTheFrame) {
    Node* node = driver.show(Node::create());
    const WeakPtr<Node> weak = node;
    driver.step();
    node->removeFromParent();
    EXPECT_EQ(weak.get(), node);
    driver.step();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(SceneGraph, ASceneIsReplacedBetweenFramesAndTakesItsNodesAlong) {
    const Scene* first = driver.showEmptyScene();
    driver.step();
    // Counts the first scene too. The empty scene that replaces it makes up for it, so an equal
    // count at the end means that the node has gone.
    const int nodes = Node::liveCount();

    const Scene* runningMeanwhile = nullptr;
    Node* node = driver.show(Node::create());
    // The action holds its own node, which must not keep either alive.
    node->run(forever(call([kept = RefPtr(node)] {})));
    node->run(sequence(call([] { Director::get().replaceScene(Scene::create()); }),
                       call([&] { runningMeanwhile = driver.scene(); })));
    driver.step(2);
    EXPECT_EQ(runningMeanwhile, first);
    EXPECT_EQ(Node::liveCount(), nodes);
}

} // namespace
} // namespace hexpot
