// The chain from the set-up to the first shot: scroll, cutscene, unlock, boosters and potions, launcher, play.

#include <algorithm>
#include <array>
#include <string>

#include "board/Grid.h"
#include "board/LevelSheets.h"
#include "data/BubbleDataMgr.h"
#include "play/Unlocks.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/TheBianfuControl.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/NBGuideUI.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr float kOpeningScrollSpeed = 1500;
constexpr int kLauncherIntroZ = 5;
constexpr int kOpeningBats = 2;

struct Tip {
    int level;
    LeadType leadType;
    /// The tap that closes the tip must not fire a shot.
    bool swallowsTouch;
};

constexpr std::array<Tip, 7> kTips{{
    {1, LeadType::FirstShot, false},
    {2, LeadType::RainbowBall, false},
    {4, LeadType::Wheel, true},
    {5, LeadType::FireBall, false},
    {8, LeadType::MagicBall, false},
    {11, LeadType::Save, true},
    {21, LeadType::Boss, true},
}};

/// The picture of the tip that the level shows, or empty.
std::string tipPictureAt(int level) {
    const auto tip = std::ranges::find(kTips, level, &Tip::level);
    return tip == kTips.end() ? std::string() : NBGuideUI::pictureOf(tip->leadType);
}

void playBGM() {
    MusicManager::GetInstance()->playMusicByID(MusicId::InLevel);
}

} // namespace

void WyxGameScene::startOpening() {
    m_board_sheets = sheetsDrawnBy(m_level_data, m_use_sprite);
    m_tip_picture = tipPictureAt(m_level);
    if (const auto unlock = std::ranges::find(kUnlocks, m_level, &Unlock::level);
        unlock != kUnlocks.end() && !(playerData().*unlock->isGranted)()) {
        m_unlock = static_cast<UnlockTag>(unlock - kUnlocks.begin());
    }
    nameComingPictures();
    // The fire rain strikes the top of the board, so with it the board stays where it is.
    if (m_potion_yellow) {
        run(invoke(&WyxGameScene::Check_poplayer_end));
        return;
    }
    m_scroll_speed = kOpeningScrollSpeed;
    run(sequence(invoke(&WyxGameScene::check_poplayer), delay(check_poplayer_times()),
                 invoke(&WyxGameScene::Check_poplayer_end)));
}

void WyxGameScene::Check_poplayer_end() {
    m_scroll_speed = kScrollSpeed;
    StartCutscenes();
}

void WyxGameScene::Check_has_leader() {
    playBGM();
    if (!presentUnlock()) {
        ReadyGo_game();
    }
}

void WyxGameScene::ReadyGo_game() {
    use_lave();
    if (use_Sparksrain()) {
        return;
    }
    check_poplayer();
    if (!use_addtenball()) {
        Cohesion_ball();
    }
}

void WyxGameScene::Cohesion_ball() {
    playSound(SoundTag::LauncherIntro);
    run(sequence(invoke(&WyxGameScene::Start_Cohesion_ball), delay(1.3f), invoke(&WyxGameScene::End_Cohesion_ball)));
}

void WyxGameScene::Start_Cohesion_ball() {
    playEffect(this, "qigeqiu", 0, {m_width / 2, launcherHeight()}, kLauncherIntroZ)->setScale(1.5f);
}

void WyxGameScene::End_Cohesion_ball() {
    show_ball();
    if (m_potion_red) {
        Start_Oracle();
    } else if (m_potion_blue) {
        Start_aim();
    } else {
        End_all_other_item();
    }
}

void WyxGameScene::End_all_other_item() {
    updateMonstersInView();
    startGameBefore();
}

void WyxGameScene::startGameBefore() {
    // The boss fairy and the elf each switch touches off again until they have done.
    setTouch(true);
    StartGame();
    if (m_use_sprite) {
        playSound(SoundTag::FairyPotion);
        Start_ButterflyElf();
    }
}

void WyxGameScene::StartGame() {
    m_play_begun = true;
    FBguide();
    add_boss();
    enableSettingsPanel();
    End_fireshoot_check();
    resettleBats();
    check_tag();
    check_poplayer();
    show_ball();
    m_game_running = true;
    run(repeat(kOpeningBats, sequence(delay(0.1f), invoke(&WyxGameScene::delay_init_bianfu))));
}

void WyxGameScene::delay_init_bianfu() {
    m_bat_control->init_bianfu({});
}

void WyxGameScene::FBguide() {
    const auto tip = std::ranges::find(kTips, m_level, &Tip::level);
    if (!m_tutorial || tip == kTips.end()) {
        m_tutorial = false;
        return;
    }
    // Its pictures stay named while it opens.
    m_tip = openTutorial(tip->leadType);
    m_tutorial = false;
    m_swallow_next_touch = tip->swallowsTouch;
    // The first tip points at a red group.
    if (Bubble* ball = waitingBall(0); ball && m_level == kFirstLevel) {
        ball->change_type(BallType::Red);
    }
}

void WyxGameScene::forgetTipTouch() {
    // The touch that closes the tip is asked here, if at all, at once after the tip. A frame later it has gone to
    // a widget such as the gear, and the next touch is the player's aim.
    if (m_swallow_next_touch && !(m_tip && m_tip->parent())) {
        m_swallow_next_touch = false;
    }
}

} // namespace hexpot
