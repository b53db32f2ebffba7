#include "screens/play_ui/WyxPauseLayer.h"

#include "app/host/AdAdapter.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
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
    m_exitButton = layout->widget("Button_exit");
    bindPulsingButton(m_exitButton, [this] { quit_game(); });
    bindPulsingButton(layout->widget("Button_Resume"), [this] { resume_game(); });

    Widget* panel = layout->widget("Panel_1");
    addArmature(panel, "UI_maotouying", 0, panel->contentSize().at({0.5f, 0.5f}) + kOwlOffset, kOwlZ);
}

void WyxPauseLayer::onEnter() {
    Dialog::onEnter();
    // A finger that is still aiming would otherwise fire when it lifts.
    Input::get().cancelTouches();
    m_pausedTargets = Scheduler::get().pauseAll();
    m_pausedTargets.resumeWithin(*this);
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
