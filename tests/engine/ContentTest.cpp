// Armatures, particles and layouts, read from small files of the tests' own.

#include <gmock/gmock.h>

#include "driver/TempFolder.h"
#include "engine/actions/Scheduler.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/ui/Layout.h"
#include "support/DriverTest.h"

namespace hexpot {
namespace {

using namespace engine;
using enum MovementEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Each test starts with the same small content: one 10 x 10 frame called "dot", an armature "arm"
// with two movements, and a particle file that no test is obliged to use. The files live in a
// temporary folder put in front of the search path, so the short names find them.
class Content : public DriverTest {
protected:
    // The order matters: the search path comes first because the sheet and the armature are looked
    // up by bare name, and each file is written before the call that reads it.
    Content() {
        Files::get().prependSearchPath(folder.path());
        driver.savePng(folder / "dot.png");
        folder.write("dot.plist", R"({"texture": "dot.png", "frames": {"dot": {"rect": [0, 0, 10, 10]}}})");
        Pictures::get().addSheet("dot.plist");
        // "hand" names its parent "elbow" before that bone is listed, so parents have to be found
        // whatever their order. "wave" runs once for half a second, while "idle" loops at the same
        // length.
        folder.write("arm.json", R"({"name": "arm", "size": [80, 40],
            "bones": [{"name": "hand", "parent": "elbow", "y": 100, "pictures": ["dot", "dot"]}, {"name": "elbow"},
                      {"name": "spark", "picture": "dot", "copies": {"count": 5}}],
            "movements": [
              {"name": "wave", "duration": 0.5, "show": ["hand"], "tracks": {"elbow": {"rotation": [0, 90], "opacity": [1, 0.5]}}},
              {"name": "idle", "duration": 0.5, "loop": true, "hide": ["elbow"]}]})");
        folder.write("dust.json", R"({"picture": "dot", "burst": 3, "life": 1, "speed": 100})");
        Armatures::get().load("arm.json");
    }

    template <class T>
    T* showAtCentre(T* node) {
        node->setPosition({360, 640});
        return driver.show(node);
    }

    // Collects the vertices of the current scene without rendering them. A picture gives four, so
    // the size of the result divided by four counts what is shown.
    static std::vector<Vertex> drawn() {
        DrawList list;
        Director::get().draw(list);
        return list.vertices();
    }

    void record(Armature* armature) {
        armature->setMovementHandler(
            [this](Armature&, MovementEvent event, const std::string&) { events.push_back(event); });
    }

    TempFolder folder;
    std::vector<MovementEvent> events;
};

// "wave" lasts 0.5 s and the wait 1 s, so the pose checked is the one held after the end. The hand
// sits 100 above the elbow; a clockwise turn of 90 degrees carries it to 100 on the right, from
// (360, 640) to (460, 640). The elbow's opacity of 0.5 reaches the hand too: 255 * 0.5 is about
// 128.
TEST_F(Content, BonesCarryTheirChildrenAndHoldTheLastPose) {
    Armature* arm = showAtCentre(Armature::create("arm"));
    EXPECT_EQ(arm->contentSize(), (Size{80, 40}));
    arm->play("wave");
    driver.wait(1);
    const std::vector<Vertex> hand = drawn();
    ASSERT_EQ(hand.size(), 4);
    // The middle of two opposite corners is the centre of the quad, however it is turned.
    EXPECT_LT(((hand[0].position + hand[2].position) / 2).distance({460, 640}), 0.01f);
    EXPECT_NEAR(hand[0].color.a, 128, 1);

    arm->setBoneDisplay("hand", -1);
    EXPECT_TRUE(drawn().empty());
    // Movement 1 is "idle". What it draws is the spark bone with its five copies, at four vertices
    // a copy; the hand stays away.
    arm->play(1);
    EXPECT_EQ(drawn().size(), 5 * 4);
}

// The Start of "wave" has passed before the handler is attached. Half a second is 30 steps, so 29
// bring no event and the next brings Complete. "idle" then gives its Start and, in one second, two
// loops of half a second.
TEST_F(Content, AHandlerAttachedAfterPlayFirstHearsTheEnd) {
    Armature* arm = driver.show(Armature::create("arm"));
    arm->play(0);
    record(arm);
    driver.step(29);
    EXPECT_TRUE(events.empty());
    driver.step();
    arm->play("idle");
    driver.wait(1);
    EXPECT_THAT(events, ElementsAre(Complete, Start, LoopComplete, LoopComplete));
}

TEST_F(Content, AHandlerMayReplaceItselfAndPlayOn) {
    Armature* arm = driver.show(Armature::create("arm"));
    arm->play("wave");
    // The handler replaces itself and then still reads its captured `next`, so the armature has to
    // keep the running closure alive until it returns. "wave" ends after 0.5 s, which leaves time
    // for one loop of "idle".
    arm->setMovementHandler(
        [this, next = std::string("idle")](Armature& self, MovementEvent, const std::string& ended) {
            record(&self);
            self.play(next);
            EXPECT_EQ(ended + next, "waveidle");
        });
    driver.wait(1);
    EXPECT_THAT(events, ElementsAre(Start, LoopComplete));
}

TEST_F(Content, APauseHoldsArmaturesAndParticles) {
    Armature* arm = driver.show(Armature::create("arm"));
    arm->play("wave");
    const ParticleSystem* dust = driver.show(ParticleSystem::create("dust.json"));
    driver.step();
    PausedTasks paused = Scheduler::get().pauseAll();
    // Two seconds would outlast both the movement of 0.5 s and the particles' life of 1 s, so
    // finding them unchanged proves that neither advanced. The same wait after resuming ends both.
    driver.wait(2);
    EXPECT_TRUE(arm->isPlaying());
    EXPECT_EQ(dust->particleCount(), 3);
    paused.resume();
    driver.wait(2);
    EXPECT_FALSE(arm->isPlaying());
    EXPECT_EQ(dust->particleCount(), 0);
}

// The start colour has alpha 0, yet a quarter into the particle's life the hue must be intact and
// the alpha high. Reading with at(0) fails the test if nothing was drawn.
TEST_F(Content, AParticleColourWithoutAlphaStillShowsItsHue) {
    showAtCentre(ParticleSystem::create("dust.json"))->setStartColor({255, 124, 0, 0});
    driver.wait(0.25f);
    const Color color = drawn().at(0).color;
    EXPECT_EQ((Color{color.r, color.g, color.b}), (Color{255, 124, 0}));
    EXPECT_GT(color.a, 150);
}

TEST_F(Content, ALayoutPlacesItsWidgetsAndAnimatesThemByName) {
    folder.write("menu.json", R"({"size": [720, 1280], "children": [
        {"type": "image", "name": "board", "picture": "dot", "size": [200, 100], "at": [300, 400],
         "children": [{"type": "button", "name": "ok", "picture": "dot", "at": [10, -20]}]},
        {"type": "image", "name": "badge", "picture": "dot", "margin": [20, 30, 0, 0]}],
        "animations": {"drop": {"duration": 0.5, "tracks": {"board": {"y": [500, 0]}}}}})");
    // The button's place adds to its parent's: (300 + 10, 400 - 20) is (310, 380). The badge is
    // placed by its margins from the left and the top, and its position is its centre: 20 + 5 is
    // 25, and 1280 - 30 - 5 is 1245.
    Layout* menu = driver.show(Layout::load("menu.json"));
    const Button* ok = menu->widget<Button>("ok");
    EXPECT_EQ(ok->screenPosition(), Vec2(310, 380));
    EXPECT_EQ(menu->widget("badge")->position(), Vec2(25, 1245));

    int finished = 0;
    menu->playAnimation("drop", [&] { ++finished; });
    driver.step(5);
    // Playing again restarts the movement from its first key. The track is an offset from the
    // layout's place, so the button is at 380 + 500 = 880 at once and back at 380 in the end. Two
    // callbacks were given, but one is called.
    menu->playAnimation("drop", [&] { ++finished; });
    EXPECT_EQ(ok->screenPosition(), Vec2(310, 880));
    driver.wait(1);
    EXPECT_EQ(ok->screenPosition(), Vec2(310, 380));
    EXPECT_EQ(finished, 1);
}

TEST_F(Content, WhatIsMissingOrMalformedIsLoggedWithItsPlaceAndDoesNoHarm) {
    folder.write("cut.json", R"({"children": [)");
    folder.write("odd.json", R"({"name": "odd", "children": [{"type": "image", "at": "left"}],
        "bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})");
    // The expected text pairs the file with a place in it, such as a JSON path. In "odd.json" bone
    // "a" hangs from "b" and "b" from "a", and the loop is reported at the second bone. The
    // missing "score" widget is used straight away, so the lookup must return something that can
    // be called.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"nowhere.png", [&] { driver.show(Sprite::create("nowhere.png")); }},
        {"nowhere.fnt", [&] { driver.show(Label::create("1", "nowhere.fnt")); }},
        {"nowhere.plist", [&] { driver.show(ParticleSystem::create("nowhere.plist")); }},
        {"cut.json: byte", [&] { driver.show(Layout::load("cut.json")); }},
        {"odd.json: /children/0/at", [&] { driver.show(Layout::load("odd.json")); }},
        {"no widget \"score\"", [&] { Layout::load("odd.json")->widget<Label>("score")->setNumber(1); }},
        {"odd.json: /bones/1/parent", [&] { Armatures::get().load("odd.json"); }},
        {"no movement \"bow\"", [&] { driver.show(Armature::create("arm"))->play("bow"); }},
    };
    for (const auto& [expected, misuse] : cases) {
        // Stepping and drawing after each misuse brings out trouble that would show up later than
        // the faulty call itself.
        misuse();
        driver.step();
        drawn();
        EXPECT_THAT(driver.takeBadContent(), Contains(HasSubstr(expected)));
    }
}

} // namespace
} // namespace hexpot
