#pragma once

#include "driver/game/MapSteps.h"
#include "screens/map/StartDialog.h"
#include "support/ScreenTest.h"

namespace hexpot {

/// A test on the real map, whose way into a level ends in an empty scene and a note of what was asked for.
class MapTest : public ScreenTest {
protected:
    MapTest() {
        SceneFlow::connect(
            {.title = Scene::create, .map = SelectLevel::scene, .level = [this](const LevelStart& start) {
                 started.push_back(start);
                 return Scene::create();
             }});
    }

    ScrollView* view() const { return driver.widget<ScrollView>("ScrollView_Select"); }
    Node* avatar() const { return view()->inner()->childTagged(SelectLevel::kAvatarTag); }
    bool avatarIsAt(int level) const {
        return avatar()->position().distance(levelButton(driver, level)->position()) < 90;
    }

    std::vector<LevelStart> started;
};

} // namespace hexpot
