// What each potion shows before the first shot: red the third ball, blue the long guide, yellow the fire rain.

#include "play/NodeLine.h"
#include "play/WyxGameScene.h"
#include "play/features/FireRain.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

// Above kLauncherIntroZ in Opening.cpp, so the potion effects cover the launcher's intro where
// both are children of the scene.
constexpr int kEffectZ = 10;
// The banner's movements. All potions share the backdrop.
constexpr int kRedBanner = 0;
constexpr int kBannerBackdrop = 1;
constexpr int kYellowBanner = 2;
constexpr int kBlueBanner = 3;
constexpr int kDemoSwaps = 3;
/// Steps in which the demonstrated guide crosses the screen.
constexpr int kSweepSteps = 30;
constexpr float kDemoAimRise = 100;
// The meteor's movements.
constexpr int kMeteorFalls = 0;
constexpr int kMeteorBursts = 1;
constexpr float kMeteorFallTime = 0.5f;

// The meteor is a child of the board node, so the position is in board coordinates and the meteor
// moves along when the board scrolls.
Armature* addMeteor(Node* board, int movement, Vec2 position) {
    const ArmatureFile meteor{"UI_liuxing_1_31_01", "UI_liuxing_1_31_02/UI_liuxing_1_31_01.ExportJson"};
    return addArmature(board, meteor, movement, position, kEffectZ);
}

} // namespace

// Builds the shared start of a potion's chain without running it. The caller appends its own steps
// and ends with LightIngAll_black_off to undo the first one.
Action WyxGameScene::potionBanner(Step showBanner) {
    return sequence(invoke(&WyxGameScene::LightIngAll_black), invoke(showBanner), delay(3));
}

void WyxGameScene::show_magic_shcool_byTag(int tag) {
    playSound(SoundTag::PotionAppears);
    playEffect(this, "UI_mfys_hong", kBannerBackdrop, screenCentre(), kEffectZ);
    playEffect(this, "UI_mfys_hong", tag, screenCentre(), kEffectZ + 1);
}

void WyxGameScene::show_magic_shcool_see() {
    show_magic_shcool_byTag(kRedBanner);
}

void WyxGameScene::show_magic_shcool_firerain() {
    show_magic_shcool_byTag(kYellowBanner);
}

void WyxGameScene::show_magic_shcool_aim() {
    show_magic_shcool_byTag(kBlueBanner);
}

// Shows off the third ball by swapping three times. With three balls shown, A B C becomes B C A,
// then C A B, then A B C again, so play starts with the queue in its old order. Each pause
// outlasts the move by 0.1 seconds because ball_change() refuses a swap until End_Change_ball()
// has run.
void WyxGameScene::Start_Oracle() {
    run(sequence(potionBanner(&WyxGameScene::show_magic_shcool_see), invoke(&WyxGameScene::Magic_bomb_action),
                 delay(0.5f),
                 repeat(kDemoSwaps, sequence(invoke(&WyxGameScene::Change_ball), delay(m_queue_move_time + 0.1f))),
                 invoke(&WyxGameScene::End_all_other_item), invoke(&WyxGameScene::LightIngAll_black_off)));
}

void WyxGameScene::Change_ball() {
    playSound(SoundTag::BallSwap);
    ball_change();
}

void WyxGameScene::Start_aim() {
    if (const Bubble* ball = waitingBall(0)) {
        m_touch_ball_type = ball->m_type;
    }
    // A little above the launcher, so that the guide sweeps from the right edge to the left and back.
    m_demo_aim_pos = {m_width, launcherPoint().y + kDemoAimRise};
    // One direction takes 30 steps of m_width / 30, together one screen width. On a width of 720
    // the aim moves 24 units every 0.02 seconds, for about 0.6 seconds.
    const auto sweep = [this](Step step) { return repeat(kSweepSteps, sequence(invoke(step), delay(0.02f))); };
    run(sequence(potionBanner(&WyxGameScene::show_magic_shcool_aim), invoke(&WyxGameScene::Magic_bomb_action),
                 delay(0.5f), sweep(&WyxGameScene::Draw_aim), sweep(&WyxGameScene::Draw_aim_left),
                 invoke(&WyxGameScene::End_aim), invoke(&WyxGameScene::LightIngAll_black_off)));
}

void WyxGameScene::Draw_aim() {
    moveDemoAim(-m_width / kSweepSteps);
}

void WyxGameScene::Draw_aim_left() {
    moveDemoAim(m_width / kSweepSteps);
}

void WyxGameScene::moveDemoAim(float sideways) {
    m_demo_aim_pos.x += sideways;
    auxiliaryLine(m_demo_aim_pos);
}

void WyxGameScene::End_aim() {
    hideAim();
    End_all_other_item();
}

// Returns true when the fire rain takes over the opening. ReadyGo_game() then stops, and
// End_use_firerain() carries on in its place. The rain runs as an action of its own, so the scroll
// here starts one second into it, not after it.
bool WyxGameScene::use_Sparksrain() {
    if (m_potion_yellow) {
        run(sequence(potionBanner(&WyxGameScene::show_magic_shcool_firerain), invoke(&WyxGameScene::use_FireRain),
                     delay(1), invoke(&WyxGameScene::check_poplayer), invoke(&WyxGameScene::LightIngAll_black_off)));
    }
    return m_potion_yellow;
}

// The targets are chosen once, before the first strike. A strike lasts 2.5 seconds: 0.5 for the
// fall, then burst and damage together, then 2 of rest, so four targets take 10 seconds. Its steps
// share m_firerain_count, which only the last of them, use_firerain(), advances.
void WyxGameScene::use_FireRain() {
    m_firerain_vt = check_FireRain_ball(m_board, m_level_data.m_mode);
    Action strike =
        sequence(invoke(&WyxGameScene::use_firerainAction), delay(kMeteorFallTime),
                 invoke(&WyxGameScene::use_firerainAction_bomb), invoke(&WyxGameScene::use_firerain), delay(2));
    run(sequence(repeat(static_cast<int>(m_firerain_vt.size()), std::move(strike)),
                 invoke(&WyxGameScene::End_use_firerain)));
}

void WyxGameScene::use_firerainAction() {
    playSound(SoundTag::MeteorFalls);
    const Vec2 target = m_firerain_vt.at(m_firerain_count)->position();
    // Starts 360 units above and to the right of the target. The fall lasts as long as the delay
    // in use_FireRain(), so the burst begins on arrival.
    Armature* meteor = addMeteor(m_bubble_parent, kMeteorFalls, target + Vec2{360, 360});
    meteor->setRotation(-30);
    meteor->run(sequence(moveTo(kMeteorFallTime, target), detach()));
}

void WyxGameScene::use_firerainAction_bomb() {
    playSound(SoundTag::MeteorImpact);
    removeAtNextEvent(addMeteor(m_bubble_parent, kMeteorBursts, m_firerain_vt.at(m_firerain_count)->position()));
}

// An earlier strike may already have taken this target off the board, hence holds(). The count
// advances even then, or the next strike would aim at the same ball again.
void WyxGameScene::use_firerain() {
    Bubble* target = m_firerain_vt.at(m_firerain_count++);
    if (m_board.holds(target) && destroyCell(target)) {
        pop_round(*target);
    }
}

// Picks up where ReadyGo_game() left off: the extra balls if they were brought, otherwise the
// launcher's intro.
void WyxGameScene::End_use_firerain() {
    m_firerain_vt.clear();
    Check_m_erasr_vt();
    if (m_use_add_ten) {
        use_addten();
    } else {
        Cohesion_ball();
    }
}

void WyxGameScene::MagicBomb_action(Node* parent, float scale, Vec2 pos) {
    playEffect(parent, "TY_SJ_Effect", 0, pos, kEffectZ)->setScale(scale);
}

void WyxGameScene::Magic_bomb_action() {
    MagicBomb_action(this, 1.2f, m_shoot_panel->swapButton()->screenPosition());
}

} // namespace hexpot
