/*
 * Holds the application's scene builders and hands what they build to the director; `connect` must
 * come first, since calling an empty std::function throws std::bad_function_call.
 */
#include "services/SceneFlow.h"

#include "engine/scene/Director.h"

namespace hexpot {
namespace {

SceneFlow::Routes connectedRoutes;

} // namespace

void SceneFlow::connect(Routes routes) {
    connectedRoutes = std::move(routes);
}

void SceneFlow::showTitle() {
    Director::get().replaceScene(connectedRoutes.title());
}

void SceneFlow::showMap() {
    Director::get().replaceScene(connectedRoutes.map());
}

void SceneFlow::showLevel(const LevelStart& start) {
    if (Scene* level = connectedRoutes.level(start)) {
        Director::get().replaceScene(level);
    }
}

} // namespace hexpot
