/*
 * Checks how elapsed time becomes fixed steps, then runs a whole engine under a driver. The
 * teardown test ends one driver and starts a second on the same save folder, because what happened
 * during shutdown can be read back only from the store. The input tests share one touchable panel
 * and a list of the events it heard, and change what lies over it or whether the game is in front.
 * A refused tap must leave no event in that list.
 */
#include <gmock/gmock.h>

#include "driver/TempFolder.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/FramePacer.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Texture.h"
#include "engine/storage/Store.h"
#include "support/DriverTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using hexpot::DriverError;
using hexpot::DriverTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr FramePacer::Seconds kStep{1.0 / 60};

// Ten seconds of frames must give 600 steps. At 24 Hz a frame is worth 2.5 steps, so the pacer has
// to carry the half over to the next frame; the tolerance of one covers rounding.
TEST(FramePacerTest, StepsSixtyTimesASecondOnAnyMonitor) {
    for (const int hertz : {24, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) {
            steps += pacer.stepsDue(FramePacer::Seconds(1.0 / hertz), kStep);
        }
        EXPECT_NEAR(steps, 600, 1) << hertz << " Hz";
    }
}

// Of 3.25 steps three are due and 0.25 is carried, which leaves 0.75 until the next. An hour is
// cut to the cap and the rest dropped: half a step later nothing is due.
TEST(FramePacerTest, CatchesUpAShortStallButNotALongOne) {
    FramePacer pacer;
    EXPECT_EQ(pacer.stepsDue(kStep * 3.25, kStep), 3);
    EXPECT_NEAR(pacer.untilNextStep(kStep) / kStep, 0.75, 1e-6);
    EXPECT_EQ(pacer.stepsDue(1h, kStep), FramePacer::kMostStepsPerFrame);
    EXPECT_EQ(pacer.stepsDue(kStep / 2, kStep), 0);
}

/// Saves, as it ends, how many nodes are left.
class Game : public Application {
public:
    ~Game() override { Store::get().setInt("nodes", Node::liveCount()); }

    bool launch() override {
        Director::get().replaceScene(Scene::create());
        return true;
    }
    void enterBackground() override { Director::get().stopAnimation(); }
    void enterForeground() override { Director::get().startAnimation(); }
};

// Nodes are left in a replaced scene with a running action, in an overlay, and in closures held by
// a posted task and a loader callback. All must be gone when the application's destructor counts
// them, with the store still open.
TEST(EngineTest, EndsNodesThenTheApplicationThenTheStore) {
    const hexpot::TempFolder save;
    {
        hexpot::Driver driver({.saveFolder = save.path()});
        driver.launch(std::make_unique<Game>());
        driver.show(Node::create())->run(delay(5));
        Engine::get().setOverlay(Node::create());
        Director::get().replaceScene(Scene::create());
        // No step follows, so the task can run only while the driver ends, and its write must
        // still reach the store. The loader's callback is the opposite case: it must release its
        // node without being called.
        MainThread::get().post([held = RefPtr(Node::create())] { Store::get().setBool("rewarded", true); });
        Textures::get().preloadAsync(nullptr, [held = RefPtr(Node::create())] { ADD_FAILURE() << "called back"; });
    }
    const hexpot::Driver next({.saveFolder = save.path()});
    // The default of -1 differs from the expected 0, so a count that was never saved fails too.
    EXPECT_EQ(Store::get().getInt("nodes", -1), 0);
    EXPECT_TRUE(Store::get().getBool("rewarded", false));
}

class EngineInputTest : public DriverTest {
protected:
    EngineInputTest() {
        driver.launch(std::make_unique<Game>());
        button = showPanel({100, 100});
        button->setName("button");
        button->setTouchHandler([this](Widget*, TouchEventType type) { events.push_back(type); });
    }

    Panel* showPanel(Vec2 corner) {
        Panel* panel = driver.show(Panel::create());
        panel->setPosition(corner);
        panel->setContentSize({100, 100});
        panel->setTouchEnabled(true);
        return panel;
    }

    void expectRefusal(const char* reason) {
        EXPECT_THAT([this] { driver.tap("button"); }, ThrowsMessage<DriverError>(HasSubstr(reason)));
    }

    Panel* button = nullptr;
    std::vector<TouchEventType> events;
};

// Moved to x = 700, the 100 wide panel has its centre at 750, past the right edge. The cover
// starts at (140, 140) and so lies over the button's centre at (150, 150). The final list holds
// one tap, which shows that the refused ones sent nothing.
TEST_F(EngineInputTest, TheDriverTapsOnlyWhatAPlayerCould) {
    button->setVisible(false);
    expectRefusal("hidden");
    button->setVisible(true);
    button->setPositionX(700);
    expectRefusal("off the screen");
    button->setPositionX(100);
    Panel* cover = showPanel({140, 140});
    expectRefusal("covered");
    cover->removeFromParent();
    EXPECT_FALSE(driver.tryTap("nothing"));

    driver.tap("button");
    EXPECT_THAT(events, ElementsAre(TouchEventType::Began, TouchEventType::Ended));
}

TEST_F(EngineInputTest, AnOverlayHoldsInputAndIsDrawnAboveTheScene) {
    button->setBackground(kWhite);
    button->setZ(1000);
    driver.press({150, 150});
    // Setting the overlay cancels the press in progress. It is opaque blue over a white button
    // with z 1000, so a red of 0 at that pixel means that it was drawn on top.
    Engine::get().setOverlay(ColorLayer::create({0, 0, 255}, kOpaque));
    driver.step();
    expectRefusal("held");
    EXPECT_THAT(events, ElementsAre(TouchEventType::Began, TouchEventType::Cancelled));
    EXPECT_EQ(driver.pixelAt({150, 150}).r, 0);

    Engine::get().setOverlay(nullptr);
    EXPECT_TRUE(driver.tryTap("button"));
}

TEST_F(EngineInputTest, InTheBackgroundOnlyTheClockMoves) {
    button->run(moveBy(1, {60, 0}));
    const std::int64_t start = Clock::get().seconds();
    driver.press({150, 150});
    driver.enterBackground();
    // The clock gains the 30 s but the move gets none of them, then or on return: it still needs
    // its full second to go from 100 to 160.
    driver.wait(30);
    EXPECT_EQ(events.back(), TouchEventType::Cancelled);
    EXPECT_EQ(Clock::get().seconds(), start + 30);
    EXPECT_EQ(button->position().x, 100);

    driver.enterForeground();
    driver.wait(1.1f);
    EXPECT_NEAR(button->position().x, 160, 0.01);
}

} // namespace
} // namespace engine
