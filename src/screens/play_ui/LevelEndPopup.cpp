#include "screens/play_ui/LevelEndPopup.h"

#include "data/BubbleDataMgr.h"
#include "services/MusicManager.h"
#include "services/SceneFlow.h"
#include "services/ScreenTextures.h"
#include "services/Widgets.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr std::array<std::pair<const char*, int BubbleNum::*>, 5> kCountLabels{{
    {"red_num", &BubbleNum::red},
    {"yellow_num", &BubbleNum::yellow},
    {"blue_num", &BubbleNum::blue},
    {"green_num", &BubbleNum::green},
    {"violet_num", &BubbleNum::violet},
}};

} // namespace

LevelEndPopup::LevelEndPopup(const std::string& layoutFile, BubbleNum counts, float tuneSeconds)
    : m_layout(loadLayout(layoutFile)), m_startButton(m_layout->widget("Button_start")), m_bubbleNum(counts) {
    setZ(PlayZ::kLevelEnd);
    showLevelNumber(m_layout, playerData().getCurrentLv());
    showCounts();
    turnSlowly(m_layout->widget("bg_light2"));
    bindButton(m_layout->widget("Button_exit"), [this] { touchBtnExit(); });
    bindPulsingButton(m_startButton, [this] { touchBtnStart(); });
    scheduleOnce(tuneSeconds, deley_music);
}

void LevelEndPopup::deley_music() {
    MusicManager::GetInstance()->playMusicByID(MusicId::TitleAndMap);
}

void LevelEndPopup::showCounts() {
    for (const auto& [label, colour] : kCountLabels) {
        m_layout->widget<Label>(label)->setNumber(m_bubbleNum.*colour);
    }
}

void LevelEndPopup::touchBtnStart() {
    playerData().setShowStart(true);
    Close_cloud();
}

void LevelEndPopup::Close_cloud() {
    // The map's pictures are decoded from the level's end on, and a player may tap through the popup before they are
    // there. The popup stays until then, taking no second tap, so that no frame of the map waits for them.
    m_startButton->setTouchEnabled(false);
    m_layout->widget("Button_exit")->setTouchEnabled(false);
    whenMapIsReady([popup = WeakPtr<Node>(this)] {
        if (Node* shown = popup.get(); shown && shown->parent()) {
            shown->removeFromParent();
            SceneFlow::showMap();
        }
    });
}

} // namespace hexpot
