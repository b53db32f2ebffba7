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
    Director::get().replaceScene(connectedRoutes.level(start));
}

} // namespace hexpot
