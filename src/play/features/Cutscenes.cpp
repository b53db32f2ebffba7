// The cutscenes that open and close a level.

#include <array>

#include "play/WyxGameScene.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr const char* kCutsceneName = "CustscenesAnimatiom";
/// By LevelMode.
constexpr std::array kOpeningCutscenes{"SJDBXX", "ZJXDW", "JJXJL", "xmjl"};
constexpr int kFireworks = 3;

} // namespace

void WyxGameScene::playCutscene(const std::string& armature, void (WyxGameScene::*next)()) {
    m_dark_overlay2->setVisible(true);
    Armature* cutscene = addArmature(this, armature, 0, screenCentre(), PlayZ::kCutscene);
    cutscene->setName(kCutsceneName);
    onMovementComplete(cutscene, [this, next] {
        stopCutscene();
        (this->*next)();
    });
}

void WyxGameScene::stopCutscene() {
    m_dark_overlay2->setVisible(false);
    if (Node* cutscene = childNamed(kCutsceneName)) {
        cutscene->removeFromParent();
    }
}

void WyxGameScene::StartCutscenes() {
    playSound(SoundTag::SwipeIn);
    playCutscene(kOpeningCutscenes.at(static_cast<std::size_t>(m_level_data.m_mode)), &WyxGameScene::Check_has_leader);
}

void WyxGameScene::witchCelebrates() {
    // She finishes her cheer, then dashes off.
    m_witch->setMovementHandler([this](Armature& witch, MovementEvent event, const std::string&) {
        if (event == MovementEvent::LoopComplete) {
            witch.play("chongci");
            onMovementComplete(&witch, [this] { EndCustscenes(true); });
        }
    });
}

void WyxGameScene::EndCustscenes(bool won) {
    if (m_gameover_shown) {
        return;
    }
    if (won) {
        MusicManager::GetInstance()->playMusicByID(MusicId::Win);
        run(sequence(delay(0.2f),
                     repeat(kFireworks, sequence(delay(0.1f), call([] { playSound(SoundTag::Firework); })))));
        playCutscene("UI_CGCG", &WyxGameScene::show_gamewin);
    } else {
        playSound(SoundTag::Lose);
        playCutscene("UI_CGSB", &WyxGameScene::show_gamelost);
    }
}

} // namespace hexpot
