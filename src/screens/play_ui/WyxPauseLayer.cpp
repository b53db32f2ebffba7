#include "screens/play_ui/WyxPauseLayer.h"

#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "screens/shop/GetPropItem.h"
#include "services/Effects.h"
#include "services/PlayHost.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

/// From the centre of its panel.
constexpr Vec2 kOwlOffset{0, 75};
constexpr int kOwlZ = 3;
constexpr float kLingerSeconds = 0.1f;

} // namespace

WyxPauseLayer::WyxPauseLayer() : Dialog({.dimmerOpacity = 0, .popsIn = false, .holdsPopupFlag = false}) {
    Layout* layout = loadLayout("UI_Layout/Dovrane_pause_1.json");
    m_resumeButton = layout->widget("Button_Resume");
    bindButton(m_resumeButton, [this] { resume_game(); });
    m_exitButton = layout->widget("Button_exit");
    bindButton(m_exitButton, [this] { quit_game(); });

    m_panel = layout->widget("Panel_1");
    addArmature(m_panel, "UI_maotouying", 0, m_panel->contentSize().centre() + kOwlOffset, kOwlZ);
}

void WyxPauseLayer::onEnter() {
    Dialog::onEnter();
    m_pausedTargets = Scheduler::get().pauseAll();
    // A reward popup lies above the pause, and goes away only by running to its end.
    for (const Node* sibling : parent()->children()) {
        if (sibling == this || dynamic_cast<const GetPropItem*>(sibling)) {
            m_pausedTargets.resumeWithin(*sibling);
        }
    }
    Ddley_custim();
}

void WyxPauseLayer::Ddley_custim() {
    BubbleDataMgr::customAnimationPlay4(m_exitButton);
    BubbleDataMgr::customAnimationPlay4(m_resumeButton);
}

void WyxPauseLayer::resume_game() {
    // Quitting now would leave the level running under the failed popup.
    m_exitButton->setEnabled(false);
    m_pausedTargets.resume();
    run(sequence(delay(kLingerSeconds), detach()));
}

void WyxPauseLayer::quit_game() {
    AdAdapter::showInters();
    if (auto* play = host<PlayHost>()) {
        play->show_gameover();
    }
    removeFromParent();
}

} // namespace hexpot
