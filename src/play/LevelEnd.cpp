// Noticing that a level is over, and handing it to the dialog that ends it.

#include "app/host/AdAdapter.h"
#include "board/AlgorithmFunc.h"
#include "play/WyxGameScene.h"

namespace hexpot {
namespace {

/// Seconds from the last shot to the continue offer.
constexpr float kLossGrace = 0.5f;

} // namespace

void WyxGameScene::Check_is_overGame() {
    if (!m_shoot_vt.empty() || !isAtRest()) {
        return;
    }
    if (!m_goal_reached) {
        // This check runs every frame, and the flag keeps it from starting a new timer each time.
        if (!std::exchange(m_no_shot_handled, true)) {
            run(sequence(delay(kLossGrace), invoke(&WyxGameScene::Check_no_shoot_ball)));
        }
    } else if (fallingBalls().empty() && m_dropped_bat_vt.empty()) {
        // Stops updatePlay, so the celebration is started once and not again in the next frame.
        m_game_running = false;
        witchCelebrates();
    }
}

void WyxGameScene::Check_no_shoot_ball() {
    // Lowered before the tests, so that if play has moved on during the wait, a later frame can
    // start the wait anew.
    m_no_shot_handled = false;
    if (m_goal_reached || m_gameover_shown || !m_shoot_vt.empty() || !isAtRest()) {
        return;
    }
    m_game_running = false;
    m_witch->setMovementHandler({});
    m_witch->play("shibai");
    delay_show_rebirth();
}

void WyxGameScene::cancle_rebirth(BubbleNum counts) {
    // Kept for show_gamelost, which hands these counts to the failure dialog instead of counting
    // the pots again.
    m_rebirth_counts = counts;
    m_win_cutscene = false;
    EndCustscenes();
}

void WyxGameScene::show_gameover() {
    // Set before nameComingPictures, so that the call already sees the level as over.
    m_level_over = true;
    nameComingPictures();
    stopCutscene();
    m_gameover_shown = true;
    m_game_running = false;
    setTouch(false);
    pat_shake(false);
    openFailedLayer(AlgorithmFunc::GetBubbleNum(m_pot_counts, true));
}

void WyxGameScene::show_gamelost() {
    m_gameover_shown = true;
    pat_shake(false);
    openFailedLayer(m_rebirth_counts);
    AdAdapter::showInters();
}

void WyxGameScene::delay_show_gamewinLayer() {
    // A win that comes in after the failure dialog is dropped.
    if (!m_gameover_shown) {
        show_gamewin();
    }
}

void WyxGameScene::show_gamewin() {
    AdAdapter::showInters();
    pat_shake(false);
    openWinLayer(AlgorithmFunc::GetBubbleNum(m_pot_counts, true));
}

} // namespace hexpot
