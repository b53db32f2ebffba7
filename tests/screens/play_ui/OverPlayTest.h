#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "screens/play_ui/FakePlayHost.h"
#include "services/SceneFlow.h"
#include "support/GameTest.h"

namespace hexpot {

/// A test of a dialog over a fake play layer. The title and the map are empty scenes of those names.
class OverPlayTest : public GameTest {
protected:
    OverPlayTest() {
        const auto sceneNamed = [](const char* name) {
            return [name] {
                Scene* scene = Scene::create();
                scene->setName(name);
                return scene;
            };
        };
        SceneFlow::connect({.title = sceneNamed("title"), .map = sceneNamed("map"), .level = {}});
    }

    template <class T>
    T* open(T* dialog) {
        host->addChild(dialog);
        return dialog;
    }

    /// The corners and edges, where a dialog that is popping in has not yet arrived.
    void tapAllRound() {
        for (const Vec2 point : {Vec2{2, 2}, Vec2{718, 1278}, Vec2{2, 640}, Vec2{718, 2}, Vec2{360, 1270}}) {
            driver.tapAt(point);
        }
    }

    std::string text(const char* label) const { return driver.widget<Label>(label)->text(); }

    RefPtr<FakePlayHost> host = driver.show(make<FakePlayHost>());
};

} // namespace hexpot
