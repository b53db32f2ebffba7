// The goal of each mode, what reaching it sets off, and the bonus shots that empty the queue.

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/GameTopPanel.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr float kBonusShotInterval = 0.2f;
constexpr float kStarFlightTime = 1;

} // namespace

// Gives raw progress, which may fall outside the range from 0 to the goal until check_tag clamps
// it. Classic counts the places of row 0 that hold no cell. Save and Hit subtract the groups still
// on the board, so a goal of 5 with 2 groups left gives 3. Wheel jumps from 0 to 1 once at most
// one cell remains.
int WyxGameScene::measureGoal() const {
    switch (m_level_data.m_mode) {
    case LevelMode::Classic:
        return kBoardColumns - static_cast<int>(m_board.row(0).size());
    case LevelMode::Save:
        return m_level_data.m_goal - static_cast<int>(m_animal_group_vt.size());
    case LevelMode::Wheel:
        return m_board.size() <= 1 ? 1 : 0;
    case LevelMode::Hit:
        return m_level_data.m_goal - static_cast<int>(m_boss_group_vt.size());
    }
    return 0;
}

// May be called as often as needed: once the goal is reached it returns at once, so reachGoal runs
// a single time.
void WyxGameScene::check_tag() {
    if (m_goal_reached) {
        return;
    }
    // std::clamp needs its bounds in order, so the level's goal must not be negative.
    m_goal_progress = std::clamp(measureGoal(), 0, m_level_data.m_goal);
    m_top_panel->showGoal(m_goal_progress, m_level_data.m_goal);
    // A game over that is already on screen keeps a late goal from turning into a win.
    if (m_goal_progress == m_level_data.m_goal && !m_gameover_shown) {
        reachGoal();
    }
}

void WyxGameScene::reachGoal() {
    // Set before the steps below, so that a check_tag reached from them returns at once.
    m_goal_reached = true;
    m_top_panel->m_goalReached = true;
    m_shoot_panel->m_goalReached = true;
    setTouch(false);
    abandonAim();
    // A pause now could only quit, and quitting would throw the won level away.
    disableSettingsPanel();
    playEffect(this, "wanchengmubiao", 0, screenCentre(), PlayZ::kGoalReached)->setName("wanchengmubiao");
    playSound(SoundTag::YouWin);
    All_white();

    if (isMode(LevelMode::Wheel)) {
        show_ghostFly();
    } else {
        dropOneFloor(0);
    }
    if (m_ball_flying) {
        // A swallowed ball is left to vanish in its black hole.
        if (m_shot_ball->m_is_flying) {
            m_shot_ball->die();
        }
        endFlight();
    }
    back_use_item_ball();
    // The old handler goes first, so that the events of the new movement do not reach it.
    m_witch->setMovementHandler({});
    m_witch->play("shengli");
    shoot_all_balls();
}

void WyxGameScene::shoot_all_balls() {
    // With no ball left there is no light, and so no loop to end.
    if (m_shoot_vt.empty()) {
        return;
    }
    shoot_allBall_light();
    // The loop runs on the light itself and ends when has_shoot_all_balls removes that node. Each
    // round waits 0.2 seconds, fires one ball, then looks whether the queue is empty.
    m_bonus_light->run(forever(sequence(delay(kBonusShotInterval), invoke(&WyxGameScene::shoot_allBall),
                                        invoke(&WyxGameScene::has_shoot_all_balls))));
}

void WyxGameScene::shoot_allBall_light() {
    m_bonus_light =
        addArmature(this, "kuangbaomoshi_fasheqi_jieshu", 0, {m_width / 2, launcherHeight()}, PlayZ::kLauncherPanel);
    m_bonus_light->setName("shoot_light");
    m_bonus_light->setScale(1.5f);
}

void WyxGameScene::shoot_allBall() {
    // front() needs a ball in the queue, which the check after each shot ensures. The reference
    // keeps the ball alive for dropBall_last, even if the two calls between let go of it.
    const RefPtr<Bubble> ball = m_shoot_vt.front();
    gamelayer_fireshoot();
    endFlight();
    dropBall_last(ball);
}

void WyxGameScene::has_shoot_all_balls() {
    if (m_shoot_vt.empty()) {
        // The pointer is cleared before the node goes, so m_bonus_light never points at a removed
        // light.
        std::exchange(m_bonus_light, nullptr)->removeFromParent();
    }
}

void WyxGameScene::sendRoofStar(const Bubble& cell) {
    const auto [column, row] = gridKey(cell.m_point);
    // A cell below the top row, or in a column without a star, sends nothing.
    if (row == 0 && column >= 0 && column < std::ssize(m_roof_star_vt)) {
        show_topStarFly(fromBoard(m_roof_star_vt[column]->position()));
    }
}

void WyxGameScene::show_topStarFly(Vec2 from) {
    playSound(SoundTag::ItemCollected);
    Sprite* star = addSprite(this, "RoofStars.png", from, PlayZ::kRoofStars);
    // This endless pulse and spin runs beside the flight below and stops when the flight detaches
    // the star.
    star->run(forever(together(sequence(scaleTo(0.5f, 2), scaleTo(0.5f, 1)), rotateBy(2, 240))));
    const Vec2 bend{screenCentre().x, from.y - 100};
    // The goal is checked as the star sets off, not when it lands; the panel's own effect waits
    // for the landing.
    star->run(sequence(invoke(&WyxGameScene::check_tag),
                       AlgorithmFunc::GetBezier(kStarFlightTime, m_top_panel->goalPoint(), bend, {}),
                       invoke(&WyxGameScene::collect_light), detach()));
}

void WyxGameScene::collect_light() {
    m_top_panel->collect_light();
}

} // namespace hexpot
