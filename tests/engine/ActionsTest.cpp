/*
 * Checks the order and timing of node actions, timers, notifications and pauses, mostly by
 * stepping a driver frame by frame. Callbacks append letters to a shared string, so that its text
 * tells what ran, in which order and how often. The step counts rest on 60 steps making one
 * second.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Scheduler.h"
#include "engine/core/Notifications.h"
#include "support/DriverTest.h"

namespace hexpot {
namespace {

using namespace engine;

class Actions : public DriverTest {
protected:
    Action note(char mark) {
        return call([this, mark] { notes += mark; });
    }

    RefPtr<Node> node = driver.show(Node::create());
    std::string notes;
};

TEST_F(Actions, InstantStepsRunTogetherAndWhatTheyStartWaitsAFrame) {
    node->run(sequence(note('a'), call([this] { node->run(note('c')); }), delay(0), note('b')));
    EXPECT_EQ(notes, "");
    driver.step();
    EXPECT_EQ(notes, "ab");
    driver.step();
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, RepeatsAndTimersKeepTimeOverManyShortRounds) {
    int ticks = 0;
    node->schedule(0.02f, [&](float) { ++ticks; });
    // 50 rounds of 0.02 s are 1 s, or 60 frames of about 0.0167 s. The time left over in a frame
    // has to go to the next round: rounds that began afresh on a frame would take two frames each,
    // 100 in all.
    node->run(sequence(repeat(50, sequence(delay(0.02f), moveBy(0, {1, 0}))), note('!')));
    driver.step(59);
    EXPECT_EQ(notes, "");
    driver.step();
    EXPECT_EQ(notes, "!");
    EXPECT_EQ(node->position(), Vec2(50, 0));
    EXPECT_EQ(ticks, 50);
}

TEST_F(Actions, OverlappingRelativeMovesAddUp) {
    node->run(moveBy(0.5f, {100, 0}));
    driver.step(10);
    // This sequence adds up to (0, 20), which must come on top of the (100, 0) still under way
    // rather than replace it.
    node->run(eased(Easing::SineIn, sequence(moveBy(0.1f, {30, 30}), moveBy(0.1f, {-30, -10}))));
    driver.wait(1);
    EXPECT_LT(node->position().distance({100, 20}), 0.001f);
}

TEST_F(Actions, ASpringyEasingOvershootsAndStillEndsOnItsTarget) {
    node->run(
        together(eased(Easing::ElasticOut, scaleTo(1, 2)), fadeOut(0.5f), bezierTo(1, {0, 90}, {0, 90}, {70, 10})));
    driver.step(9);
    EXPECT_GT(node->scaleX(), 2.2f);
    driver.step(51);
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->position(), Vec2(70, 10));
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
    for (const char* name : {"linear", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "exponentialOut",
                             "backIn", "backOut", "elasticIn", "elasticOut", "bounceOut"}) {
        const Easing easing = easingNamed(name).value();
        for (float t = 0; t < 1; t += 0.001f) {
            // Neighbours 0.001 apart may differ by 0.03, so a slope of up to 30 passes while a
            // larger break between two pieces of a curve fails.
            ASSERT_NEAR(ease(easing, t), ease(easing, t + 0.001f), 0.03f) << name << " at " << t;
        }
    }
}

TEST_F(Actions, OnlyNodesInTheRunningSceneActAndCleanUpStopsThemForGood) {
    const RefPtr<Node> child = Node::create();
    child->run(forever(note('a')));
    child->schedule(0, [this](float) { notes += 't'; });
    driver.step();
    EXPECT_EQ(notes, "");

    node->addChild(child);
    driver.step();
    // Tasks kept this way are only asleep: the next step adds nothing, and they go on once the
    // node is shown again.
    node->removeKeepingTasks();
    driver.step();
    driver.show(node.get());
    driver.step();
    EXPECT_EQ(notes, "atat");

    node->removeFromParent();
    driver.show(node.get());
    driver.step();
    EXPECT_EQ(notes, "atat");
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeAndOthersAndCarryOn) {
    Node* doomed = driver.show(Node::create());
    Node* other = driver.show(Node::create());
    // The test holds only plain pointers, so the removal may drop the last reference to the node
    // whose callback is running. Neither x nor y may follow: one is the rest of a removed node's
    // sequence, the other belongs to a node removed before its turn.
    doomed->run(sequence(call([&] {
                             doomed->removeFromParent();
                             other->removeFromParent();
                             for (int i = 0; i < 100; ++i) {
                                 node->run(delay(1));
                             }
                             doomed->setName("still here");
                             notes += 'a';
                         }),
                         note('x')));
    other->run(note('y'));
    TaskHandle timer;
    timer = node->schedule(0, [&](float) {
        timer.stop();
        notes += 't';
    });
    driver.step(3);
    EXPECT_EQ(notes, "at");
}

TEST_F(Actions, AnObserverMayEndAndBeginObservationsWhileItIsCalled) {
    Notifications& centre = Notifications::get();
    Subscription first;
    Subscription second;
    Subscription late;
    // The function still uses its captures after ending its own observation, so it must outlive
    // that call. The second observer is dropped before its turn, and the late one first hears the
    // next bell.
    first = centre.observe("bell", [&] {
        first.reset();
        second.reset();
        late = centre.observe("bell", [this] { notes += 'l'; });
        notes += 'f';
    });
    second = centre.observe("bell", [this] { notes += 's'; });
    centre.post("bell");
    centre.post("whistle");
    centre.post("bell");
    EXPECT_EQ(notes, "fl");
}

TEST_F(Actions, ResumingThawsExactlyWhatThatPauseFroze) {
    Node* spared = driver.show(Node::create());
    spared->run(note('s'));
    node->run(note('a'));
    PausedTasks outer = Scheduler::get().pauseAll();
    outer.resumeWithin(*spared);
    node->run(note('n'));
    driver.step();
    EXPECT_EQ(notes, "sn");

    node->scheduleOnce(0, [this] { notes += 't'; });
    // The outer pause already holds a, so the inner one freezes t alone, and its resume must leave
    // a asleep.
    PausedTasks inner = Scheduler::get().pauseAll();
    inner.resume();
    driver.step();
    EXPECT_EQ(notes, "snt");
    outer.resume();
    driver.step();
    EXPECT_EQ(notes, "snta");
}

} // namespace
} // namespace hexpot
