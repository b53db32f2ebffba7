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

void Firework() {
    playSound(SoundTag::Firework);
}

} // namespace

// The step atEnd runs when the animation completes. It has to call stopCutscene itself, as both
// end steps here do first of all, because the armature is not removed otherwise.
void WyxGameScene::playCutscene(const std::string& armature, Step atEnd) {
    m_cutscene_on = true;
    Armature* cutscene = addArmature(this, armature, 0, screenCentre(), PlayZ::kCutscene);
    cutscene->setName(kCutsceneName);
    onMovementComplete(cutscene, [this, atEnd] { (this->*atEnd)(); });
}

void WyxGameScene::stopCutscene() {
    // The flag is cleared in the same step as it is read, so a second call does nothing and does
    // not look for a child that has gone.
    if (std::exchange(m_cutscene_on, false)) {
        childNamed(kCutsceneName)->removeFromParent();
    }
}

void WyxGameScene::StartCutscenes() {
    playSound(SoundTag::SwipeIn);
    // The mode's number is the index, so the list of cutscenes must keep the order of LevelMode
    // and grow with it.
    playCutscene(kOpeningCutscenes.at(static_cast<std::size_t>(m_level_data.m_mode)),
                 &WyxGameScene::StartCutscenes_end);
}

void WyxGameScene::StartCutscenes_end() {
    stopCutscene();
    Check_has_leader();
}

// Starts a chain: when a loop of the witch's present movement ends, she plays "chongci", and when
// that completes the winning cutscene begins.
void WyxGameScene::witchCelebrates() {
    m_witch->setMovementHandler(
        [this](Armature&, MovementEvent event, const std::string&) { animationEvent_after_shengli(event); });
}

void WyxGameScene::animationEvent_after_shengli(MovementEvent event) {
    if (event == MovementEvent::LoopComplete) {
        m_witch->play("chongci");
        onMovementComplete(m_witch, [this] { animationEvent_after_chongci(); });
    }
}

void WyxGameScene::animationEvent_after_chongci() {
    // EndCustscenes and EndCutscenes_end both read this flag to choose between winning and losing,
    // so it must be set before the call.
    m_win_cutscene = true;
    EndCustscenes();
}

void WyxGameScene::EndCustscenes() {
    // Once the game over screen has been shown, neither ending is played.
    if (m_gameover_shown) {
        return;
    }
    m_level_over = true;
    nameComingPictures();
    if (m_win_cutscene) {
        MusicManager::GetInstance()->playMusicByID(MusicId::Win);
        // The first wait adds to the one inside the loop, so the three bangs come 0.3, 0.4 and 0.5
        // seconds after the start.
        run(sequence(delay(0.2f), repeat(kFireworks, sequence(delay(0.1f), call(Firework)))));
    } else {
        playSound(SoundTag::Lose);
    }
    playCutscene(m_win_cutscene ? "UI_CGCG" : "UI_CGSB", &WyxGameScene::EndCutscenes_end);
}

void WyxGameScene::EndCutscenes_end() {
    stopCutscene();
    if (m_win_cutscene) {
        run(invoke(&WyxGameScene::delay_show_gamewinLayer));
    } else {
        show_gamelost();
    }
}

} // namespace hexpot
