// What follows every shot, in the frame in which its flight ends.

#include "board/AlgorithmFunc.h"
#include "play/WyxGameScene.h"
#include "services/Effects.h"

namespace hexpot {
namespace {

/// How far a landed ball overshoots its place.
constexpr float kLandingBounce = 24;

} // namespace

// Runs its steps once for each shot, after endFlight() has cleared m_ball_flying. The queue's
// colours are updated after DiscolorType_change(), so that they follow the cells as changed there.
void WyxGameScene::Check_After_fireshoot() {
    if (!m_landing_pending || m_ball_flying) {
        return;
    }
    m_landing_pending = false;
    m_land_time = 0;
    if (m_ghost) {
        playThen(m_ghost, "shouji", "daiji");
    }
    settleLandedBall(m_shot_ball);
    End_fireshoot_check();
    Mouse_rotary(!m_item_ball_used);
    if (!m_item_ball_used) {
        Check_ThreeEye();
    }
    resettleBats();
    DiscolorType_change();
    update_shoot_color();
    recallButterflyElf();

    if (m_erased_this_shot || AlgorithmFunc::Check_is_shoot_item(m_shot_type)) {
        comb();
    } else {
        comb_false();
    }
    lead_item();
    // The wait is taken and set back to zero, so it delays the scroll of this shot only.
    run(sequence(delay(std::exchange(m_scroll_wait, 0)), invoke(&WyxGameScene::check_poplayer)));
    updateMonstersInView();
    if (!isMode(LevelMode::Wheel)) {
        check_tag();
    }
    m_shot_ball = nullptr;
    m_visible_vt.clear();
}

// A ball that burst or found no place on the board is left alone.
void WyxGameScene::settleLandedBall(Bubble* ball) {
    if (ball->m_life <= 0 || !m_board.holds(ball)) {
        return;
    }
    // The exchange comes first, so the mark is cleared from a lava ball too, though it does not
    // turn.
    if (std::exchange(ball->m_infected, false) && ball->m_type != BallType::Lava) {
        ball->change_to_Zombie();
        Check_Zombie(ball);
    }
    const Vec2 place = ball->position();
    // Moves the ball on along its flight, then lets it slide back to the place read above.
    ball->setPosition(place + GetPosFromAngle(ball->m_velocity) * kLandingBounce);
    ball->run(moveTo(0.22f, place));
}

void WyxGameScene::DiscolorType_change() {
    Check_CanSee_bubble_vt();
    for (Bubble* cell : m_visible_vt) {
        if (cell->m_attr == BallAttribute::SeaHorse) {
            cell->StepDiscolor(m_board_colours_vt);
        }
    }
}

} // namespace hexpot
