/*
 * Launches the application, takes it to the chosen starting point, and answers its host calls from
 * a ScriptedHost. Construction and restart share one path, which connects the host before
 * launching. An empty scene bypasses the title, so the tables and sounds are loaded here instead.
 */
#include "driver/game/GameDriver.h"

#include "app/HexpotApplication.h"
#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "data/BubbleDataMgr.h"
#include "data/LvlHeaders.h"
#include "screens/title/WyxStartLayer.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

/// Sheets and armatures are left out: they load when they are first used.
void loadTablesAndSounds() {
    playerData().m_titleLoaded = true;
    playerData().ReadButtonList();
    playerData().ReadArmatureList();
    for (const CsvRecord& record : CSVReader::getInstance()->parserCsvFile("animation.csv")) {
        WyxStartLayer::create_animation(record);
    }
    LvlHeaders::getInstance()->readJson();
    MusicManager::GetInstance()->init();
}

} // namespace

// This class is GameDriver's first base, so the folder is made before Driver and removed after it.
// A folder named in the options passes through unchanged.
DriverOptions DriverSaveFolder::withSaveFolder(DriverOptions options) {
    if (options.saveFolder.empty()) {
        options.saveFolder = m_temporary.emplace().path();
    }
    return options;
}

GameDriver::GameDriver(StartAt startAt, const DriverOptions& options) : Driver(withSaveFolder(options)) {
    start(startAt);
}

// Only the engine is replaced: the counts and purchases in m_host run on.
void GameDriver::restart(StartAt startAt) {
    restartEngine();
    start(startAt);
}

void GameDriver::waitForTitle() {
    waitFor("the title's start button", [this] {
        const Node* startupPicture = scene()->findNamed("qidognLogo");
        // The button can be shown while the startup picture is too, so both are asked. A picture
        // that is no longer in the scene counts as gone.
        return isShown("Button_start") && !(startupPicture && startupPicture->isShown());
    });
}

void GameDriver::closeVideo() {
    onCloseVideoAd();
    step();
}

void GameDriver::start(StartAt startAt) {
    connectHost();
    if (startAt == StartAt::EmptyScene) {
        // The title is replaced before it takes a step.
        Engine::get().launch(createApplication());
        loadTablesAndSounds();
        showEmptyScene();
        return;
    }
    launch(createApplication());
    if (startAt == StartAt::Title) {
        waitForTitle();
    }
}

void GameDriver::connectHost() {
    using Arguments = std::vector<int>;
    Host& host = Host::get();
    // The answer is the new count, so the first call returns 1.
    host.define(kShowInterstitialMethod, [this](const Arguments&) { return ++m_host.interstitials; });
    host.define(kHasVideoMethod, [this](const Arguments&) { return m_host.videoReady ? 1 : 0; });
    host.define(kPlayVideoMethod, [this](const Arguments&) { return ++m_host.videos; });
    // The answer is the stored purchase itself, since emplace_back returns the new element. A call
    // without arguments throws.
    host.define(kBuyMethod,
                [this](const Arguments& arguments) { return m_host.purchases.emplace_back(arguments.at(0)); });
}

} // namespace hexpot
