#include "app/HexpotApplication.h"

#include <algorithm>

#include "app/StartGame.h"
#include "app/host/GameHelper.h"
#include "data/BubbleDataMgr.h"
#include "data/USERDATACenter.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "play/WyxGameScene.h"
#include "screens/map/SelectLevel.h"
#include "screens/title/WyxStartLayer.h"
#include "services/SaveNotice.h"
#include "services/SceneFlow.h"

namespace hexpot {
namespace {

constexpr Size kDesignSize{720, 1280};
constexpr int kMostLaunchesCounted = 5;
/// Game seconds between two saves of the economy's time: a game that is killed loses no more of it, should the
/// clock stand earlier at the next start. One small write each time.
constexpr float kSecondsBetweenTimeSaves = 10;

/// For a host that has made no view: a small window with statistics, as a developer would want it.
void createDevelopmentView() {
    View& view = View::get();
    view.create(kGameName);
    view.setZoomFactor(0.7f);
    view.setShowsStatistics(true);
    Director::get().setAnimationInterval(0.025f);
    view.setFrameSize(kDesignSize);
}

void recordLaunch() {
    USERDATACenter::setInGame(true);
    USERDATACenter::setCanShowPingJia(true);
    USERDATACenter::setGameCount(std::clamp(USERDATACenter::getGameCount(), 0, kMostLaunchesCounted - 1) + 1);
}

Scene* playScene(const LevelStart& start) {
    return WyxGameScene::scene(start.level, start.potion, start.addTen, start.lava, start.sprite);
}

void connectScreens() {
    SceneFlow::connect({.title = WyxStartLayer::scene, .map = SelectLevel::scene, .level = playScene});
}

} // namespace

HexpotApplication::~HexpotApplication() {
    StartGame::appEnd();
}

bool HexpotApplication::launch() {
    if (!View::get().exists()) {
        createDevelopmentView();
    }
    Director::get().setDesignSize(kDesignSize);
    Files::get().prependSearchPath("en.lproj");
    StartGame::appStart();
    recordLaunch();
    GameHelper::initRandSeed();
    logInfo("path-->%s", Files::get().writablePath().c_str());
    connectScreens();
    Engine::get().setNotice(make<SaveNotice>());
    SceneFlow::showTitle();
    return true;
}

void HexpotApplication::enterBackground() {
    Director::get().stopAnimation();
    // A game in the background is the first that a system ends to free memory.
    keepTime();
}

void HexpotApplication::enterForeground() {
    Director::get().startAnimation();
}

void HexpotApplication::update(float seconds) {
    m_sinceTimeKept += seconds;
    if (m_sinceTimeKept >= kSecondsBetweenTimeSaves) {
        keepTime();
    }
}

void HexpotApplication::keepTime() {
    m_sinceTimeKept = 0;
    BubbleDataMgr& player = playerData();
    player.setOnlineTime(player.getItemTime());
}

std::unique_ptr<Application> createApplication() {
    logInfo("%s is starting", kGameName);
    return std::make_unique<HexpotApplication>();
}

} // namespace hexpot
