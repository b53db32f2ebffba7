/*
 * Drives a real window with xdotool and checks which touches, wheel turns, keys and time reach a
 * layer, then checks sound output with no device, a dummy one and bad files. The Listener records
 * input while Window::run blocks the test, and its values are read once the window has ended.
 */
#include "engine/backend/Window.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <set>

#include "driver/Desktop.h"
#include "driver/Driver.h"
#include "driver/LogRecorder.h"
#include "engine/backend/Speakers.h"

namespace engine {
namespace {

using hexpot::ScopedVariable;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what the player does, and asks the window to end at the back key.
class Listener : public Layer {
public:
    static constexpr float kPatience = 30;

    explicit Listener(Window& window) {
        listenToTouches().began = [](const Touch&) { return true; };
        listenToTouches().ended = [this](const Touch& touch) { touches.push_back(touch); };
        listenToTouches().wheel = [this](float turned) { notches += turned; };
        listenToKeys([this, &window](Key key) {
            if (key == Key::Back) {
                wentBack = true;
                window.askToEnd();
            }
        });
        scheduleUpdate();
        // Ends the run even if no key ever arrives, so a lost Escape fails the test instead of
        // hanging it.
        scheduleOnce(kPatience, [&window] { window.askToEnd(); });
    }

    void update(float dt) override { seconds += dt; }

    std::vector<Touch> touches;
    float notches = 0;
    bool wentBack = false;
    double seconds = 0;
};

TEST(WindowTest, FollowsMouseAndKeysInAResizedWindowAndKeepsToRealTime) {
    const hexpot::VirtualDesktop desktop;
    Engine engine({});
    Window window("Window under test", {});
    Scene* scene = Scene::create();
    auto* listener = make<Listener>(window);
    scene->addChild(listener);
    Director::get().replaceScene(scene);

    // In 1000 x 640 the frame is 360 x 640, between bars of 320. The first click is on a bar, the second is the right
    // button.
    std::FILE* player = popen(
        "xdotool search --sync --onlyvisible --name 'Window under test'"
        " windowsize --sync 1000 640 windowfocus --sync sleep 1 mousemove --window %1 100 100"
        " && xdotool click 1 mousemove_relative 310 380 click 3 mousedown 1"
        " mousemove_relative 90 -160 mouseup 1 click 4 key a key Escape",
        "r");
    // The command already runs beside the test; its --sync search waits until the window can be
    // seen, so it may start before run().
    const auto start = std::chrono::steady_clock::now();
    window.run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(pclose(player), 0);
    EXPECT_TRUE(listener->wentBack);
    EXPECT_EQ(listener->notches, 1);
    ASSERT_EQ(listener->touches.size(), 1U);
    // The button goes down at 410, 480 and up at 500, 320. Less the bar of 320, doubled, and with
    // y counted from the bottom, that gives (90 * 2, 160 * 2) = (180, 320) and (180 * 2, 320 * 2)
    // = (360, 640).
    EXPECT_LT(listener->touches[0].start.distance({180, 320}), 2);
    EXPECT_LT(listener->touches[0].location.distance({360, 640}), 2);
    // Near kPatience the timer, not the back key, would have ended the run.
    EXPECT_LT(listener->seconds, Listener::kPatience - 1);
    EXPECT_LT(listener->seconds, elapsed.count() + 0.05);
}

TEST(WindowTest, RefusesToRunUnseen) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const ScopedVariable display("DISPLAY", {});
    const Engine engine({});
    EXPECT_THAT([] { Window("", {}); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

class SpeakersTest : public testing::Test {
protected:
    // Declared before the engine, so it is built first and outlives it.
    hexpot::LogRecorder log;
    Engine engine{{hexpot::bakedContentFolder(), "", openSpeakers}};
};

TEST_F(SpeakersTest, PlayOnSilentlyWithoutADevice) {
    // Set when the fixture's engine already stands, so it counts only if the device is opened
    // later than that.
    const ScopedVariable driver("SDL_AUDIODRIVER", "none at all");
    EXPECT_NE(Audio::get().playEffect("sfx_click_generic.mp3", false), 0U);
    Audio::get().playMusic("music/Game_scene.mp3", true);
    EXPECT_TRUE(Audio::get().isMusicPlaying());
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no sound device")));
}

TEST_F(SpeakersTest, PlayMoreEffectsThanVoicesAndReportBadFiles) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    Audio& audio = Audio::get();
    std::set<Audio::EffectId> ids;
    for (int i = 0; i < 50; ++i) {
        ids.insert(audio.playEffect("sfx_click_generic.mp3", true));
    }
    // The effects loop, so none ends by itself, and each of the 50 must still get an id of its
    // own.
    EXPECT_EQ(ids.size(), 50U);
    for (const Audio::EffectId id : ids) {
        audio.stopEffect(id);
    }
    audio.playMusic("music/Game_scene.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());

    // A track that cannot be played also ends the one before it.
    audio.playMusic("missing.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playEffect("pictures.json", false);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("missing.mp3"), HasSubstr("pictures.json")));
}

} // namespace
} // namespace engine
