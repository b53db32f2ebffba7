#pragma once

#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "engine/scene/Picture.h"
#include "screens/map/StartDialog.h"
#include "support/GameTest.h"

namespace hexpot {

using namespace std::chrono_literals;

/// A test on the real map, whose way into a level ends in an empty scene and a note of what was asked for.
class MapTest : public GameTest {
protected:
    /// Long enough for the map's slower tick to come round twice.
    static constexpr float kTicks = 0.45f;

    MapTest() {
        SceneFlow::connect(
            {.title = Scene::create, .map = SelectLevel::scene, .level = [this](const LevelStart& start) {
                 started.push_back(start);
                 return Scene::create();
             }});
    }

    std::string text(std::string_view label) const { return driver.widget<Label>(label)->text(); }
    std::string picture(std::string_view image) const { return driver.widget<Image>(image)->picture()->name; }
    ScrollView* view() const { return driver.widget<ScrollView>("ScrollView_Select"); }
    Node* avatar() const { return view()->inner()->childTagged(SelectLevel::kAvatarTag); }
    bool avatarIsAt(int level) const {
        return avatar()->position().distance(levelButton(driver, level)->position()) < 90;
    }

    template <class T>
    std::size_t count() const {
        return driver.findAll<T>().size();
    }

    /// Moves the wall clock on while the game takes only a moment.
    void skip(std::chrono::seconds time) {
        Clock::get().advance(time);
        driver.wait(kTicks);
    }

    std::vector<LevelStart> started;
};

} // namespace hexpot
