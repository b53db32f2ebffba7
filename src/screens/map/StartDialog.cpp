#include "screens/map/StartDialog.h"

#include "board/AlgorithmFunc.h"
#include "board/LevelSheets.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "screens/shop/PowerLayer.h"
#include "services/ScreenTextures.h"
#include "services/Widgets.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

/// The level's file is read once the pop-in is over.
constexpr float kReadDelay = 0.5f;

/// While lives are full no life is on its way, so the first one spent starts the wait for its return.
void spendLife() {
    BubbleDataMgr& player = playerData();
    const bool wasFull = player.getLife() >= player.getMaxPower();
    player.setLife(player.getLife() - 1);
    if (wasFull || !player.getIsStart()) {
        player.setLastTime(BubbleDataMgr::getCurrentTime());
    }
    if (!player.getIsStart()) {
        player.setStartGame(true);
    }
}

} // namespace

StartDialog::StartDialog(const std::string& name, const std::string& layoutFile, int level)
    : m_level(level), m_layout(loadLayout(layoutFile)), m_startButton(m_layout->widget("star_button")) {
    setName(name);
    playerData().setShowStart(false);
    showLevel();
    bindButton(m_layout->widget("close"), [this] { touchBtnExit(); });
    m_startButton->setTag(level);
    m_startButton->setTouchHandler(
        [this, respond = clickActAndPulse([this] { touchBtnStart(); })](Widget* sender, TouchEventType type) {
            if (m_dataLoaded) {
                respond(sender, type);
            }
        });
    run(sequence(call([this] { Deley_dou(); }), delay(kReadDelay), call([this] { init_data(); })));
}

void StartDialog::showLevel() {
    showLevelNumber(m_layout, m_level);
    turnSlowly(m_layout->widget("difficult_light"));
    for (int star = 1; star <= kMaxStars; ++star) {
        m_layout->widget(formatted("star%d", star))->setVisible(star <= playerData().getLvStar(m_level));
    }
}

void StartDialog::offerBoosters(const char* countSuffix) {
    m_boosters.emplace(m_layout, countSuffix, [this] { show_windows_buy_Gold(); });
}

void StartDialog::Deley_dou() {
    BubbleDataMgr::customAnimationPlay4(m_startButton);
}

void StartDialog::init_data() {
    playerData().Readm_propslist(m_level);
    m_dataLoaded = true;
    // Whether or not the elf is taken along: the player may still choose it.
    loadLevelDialogTextures(true, sheetsDrawnBy(AlgorithmFunc::GetWrittenData(), true));
}

void StartDialog::touchBtnExit() {
    if (!m_starting) {
        removeFromParent();
    }
}

void StartDialog::touchBtnStart() {
    if (m_starting || Director::get().isReplacingScene() || !AlgorithmFunc::checkLevelPlayable(m_level)) {
        return;
    }
    if (playerData().getLife() < 1) {
        parent()->addChild(PowerLayer::CreatePower(), MapZ::kDialog);
        return;
    }
    m_starting = true;
    spendLife();
    playerData().setCurrentLv(m_level);
    m_boosters->spend();
    m_sceneLevel = m_startButton->tag();
    m_scenePotion = spendPotion();
    Close_cloud();
}

void StartDialog::Close_cloud() {
    run(call([this] { Enter_next_scene(); }));
}

void StartDialog::Enter_next_scene() {
    LevelStart start{.level = m_sceneLevel, .potion = m_scenePotion};
    m_boosters->takeAlong(start);
    // The map saves its state as it leaves, and the level reads that as it is built.
    parent()->removeFromParent();
    SceneFlow::showLevel(start);
}

void StartDialog::onEnter() {
    Dialog::onEnter();
    // The level's own pieces are known once its file is read.
    loadLevelDialogTextures(true, sheetsDrawnByEveryLevel());
}

void StartDialog::onExit() {
    m_boosters->refund();
    // Once paid for, the level takes what it draws over from here.
    if (!m_starting) {
        loadLevelDialogTextures(false, {});
    }
    Dialog::onExit();
}

} // namespace hexpot
