#include "screens/play_ui/LevelEndPopup.h"

#include "data/BubbleDataMgr.h"
#include "services/MusicManager.h"
#include "services/SceneFlow.h"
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
    removeFromParent();
    SceneFlow::showMap();
}

} // namespace hexpot
