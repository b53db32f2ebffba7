// What happens every frame, and the timers and sound throttles that count frames.

#include "data/BubbleDataMgr.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/PotLayers.h"
#include "play/dropzone/gamePhysicalNode.h"
#include "screens/play_ui/GameBottomPanel.h"
#include "screens/play_ui/GameTopPanel.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/MusicManager.h"
#include "services/OnlineRewards.h"
#include "services/Random.h"

namespace hexpot {
namespace {

constexpr float kItemHintSeconds = 10;
constexpr float kSwapHintSeconds = 5;
// Counted in frames, not seconds: 30 frames are half a second at 60 frames per second.
constexpr int kWallSoundFrames = 30;
constexpr int kRimSounds = 3;
constexpr int kBatHitSoundFrames = 20;
constexpr int kHighestBatHitSound = 3;

/// Runs an idle timer, and starts it again when it has passed its limit.
bool runsOut(float& timer, float dt, float limit) {
    timer += dt;
    // The limit itself does not count as passed, and any overshoot is lost: with a limit of 5, a
    // timer that gets to 5.1 restarts from 0, not from 0.1.
    if (timer <= limit) {
        return false;
    }
    timer = 0;
    return true;
}

} // namespace

// Runs even while the level is stopped, so balls already falling still finish their way. Only
// updatePlay depends on m_game_running.
void WyxGameScene::update(float dt) {
    if (!m_pools_ready) {
        warmUpPools();
    }
    updateAllBlack();
    forgetTipTouch();
    m_land_time += dt;
    playerData().setFreeTime(playerData().getFreeTime() + dt);
    Countdown(dt);
    check_drop_into();
    if (!fallingBalls().empty()) {
        m_physics->updateBoxSprite(dt);
    }
    if (m_game_running) {
        updatePlay(dt);
    }
    // Comes last, so that it works from the state this frame has left behind.
    nameComingPictures();
}

void WyxGameScene::updatePlay(float dt) {
    Item_shake_rand(dt);
    Tishi_change_ball_effect(dt);
    m_top_panel->Update_Score_bar(m_score_percent);
    Unite_Drop_ball();
    limit_comb();
    // These counters stand still while the level is stopped, and the sound throttles below with
    // them.
    ++m_bat_hit_sound_frames;
    ++m_wall_sound_frames;
    ++m_bat_sound_frames;
    ++m_splash_frames;
    m_pot_before->Show_pot_score(static_cast<int>(fallingBalls().size()));
    Check_Ghost_is_overgame();
    // This may clear m_game_running in the middle of the frame. The checks after it still run once
    // more, and updatePlay stops from the next frame on.
    Check_is_overGame();
    Check_Flying_bianfu();
    Check_m_erasr_vt();
    Check_blowtWall();
    Check_blow();
    Check_After_fireshoot();
    followHeldAim();
}

void WyxGameScene::updateAllBlack() {
    // A count rather than a flag, so the overlay stays until it is back to 0.
    m_dark_overlay->setVisible(m_dark_count > 0);
    m_dark_overlay2->setVisible(m_cutscene_on);
}

const Bubbles& WyxGameScene::fallingBalls() const {
    return m_physics->m_balls;
}

// Falling balls and dropped bats are not part of this test; Check_is_overGame asks about them
// itself when the goal is reached.
bool WyxGameScene::isAtRest() const {
    return !m_landing_pending && m_dark_count == 0 && !m_wall_check_on && m_extra_balls_due == 0 &&
           m_lava_chains_waiting == 0 && m_drop_queue_vt.empty() && m_bat_flight_map.empty();
}

void WyxGameScene::Countdown(float dt) {
    BubbleDataMgr& player = playerData();
    if (player.getItemTime() > 0) {
        // The time may end slightly below 0, which the test above treats like 0. From then on each
        // frame tries for the popup, until the checks below let one through.
        player.setItemTime(player.getItemTime() - dt);
        return;
    }
    // A popup that opened now would take the aim from the finger, or hide the shot's end.
    if (m_goal_reached || m_touch_count > 0 || m_ball_flying || !isAtRest() || player.getShow_WinLayer()) {
        return;
    }
    if (claimOnlineAutoOpen()) {
        openOnlineReward();
    }
}

void WyxGameScene::Item_shake_rand(float dt) {
    // While an item ball is loaded the timer is not advanced at all, because the first test cuts
    // the second short.
    if (!m_item_loaded && runsOut(m_item_shake_time, dt, kItemHintSeconds)) {
        m_bottom_panel->rand_item_dou();
    }
}

void WyxGameScene::Tishi_change_ball_effect(float dt) {
    if (!m_goal_reached && runsOut(m_swap_hint_time, dt, kSwapHintSeconds)) {
        m_shoot_panel->change_ball_effect();
    }
}

void WyxGameScene::play_wall_sound(WallKind kind) {
    if (m_wall_sound_frames >= kWallSoundFrames) {
        m_wall_sound_frames = 0;
        // Adds 0, 1 or 2 to the first tag, so the three rim sounds must follow one another in
        // SoundTag. A bounce that comes too early stays silent and is not made up for later.
        playSound(kind == WallKind::PotRim ? SoundTag::WallBounce1 + randomBelow(kRimSounds) : SoundTag::BatBounce1);
    }
}

void WyxGameScene::play_bianfu_sound(int level) {
    if (m_bat_hit_sound_frames >= kBatHitSoundFrames) {
        m_bat_hit_sound_frames = 0;
        // Levels 0 to 3 have a sound each, and higher ones share the last: level 7 plays
        // BatBounce4 + 3. The tags must be consecutive.
        playSound(SoundTag::BatBounce4 + std::min(level, kHighestBatHitSound));
    }
}

} // namespace hexpot
