// Wheel mode: the board turns about a ghost at its hub, and loses what it carries into the walls.

#include "board/AlgorithmFunc.h"
#include "board/Decorations.h"
#include "board/Grid.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/GameTopPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr int kGhostZ = 5;
/// Degrees of turn for each pixel between the hub and the cell that is hit.
constexpr float kLeverage = 0.1f;
constexpr float kDegreesPerSecond = 30;
/// The lower edge of the wheel's room, as a share of the screen's height.
constexpr float kFloor = 0.375f;

void Always_vertical(const Bubble& cell, float upright) {
    for (const std::string_view name : {decoration::kBat, decoration::kGear}) {
        if (Node* figure = cell.childNamed(name)) {
            figure->setRotation(upright);
        }
    }
}

} // namespace

void WyxGameScene::init_ghost() {
    m_ghost = addArmature(m_bubble_parent, "xiaojingling", "daiji", {}, kGhostZ);
    m_ghost->setScale(1.1f);
}

void WyxGameScene::ghost_rotary(float pushAngle, Vec2 hitPos) {
    playSound(SoundTag::WheelCreak1);
    const float lever = hitPos.length();
    const float degrees = lever > cellSize() ? kLeverage * lever : 0;
    start_check_blowwall();
    m_bubble_parent->stopAllActions();
    m_bubble_parent->run(sequence(
        eased(Easing::ExponentialOut, rotateBy(degrees / kDegreesPerSecond, pushAngle > 0 ? -degrees : degrees)),
        invoke(&WyxGameScene::end_check_blowwall)));
}

void WyxGameScene::end_check_blowwall() {
    m_wall_check_on = false;
    Check_blowWalls();
}

void WyxGameScene::Check_blowtWall() {
    if (m_wall_check_on) {
        Check_blowWalls();
    }
}

bool WyxGameScene::Check_hit_wall(Vec2 boardPoint) const {
    const Vec2 point = fromBoard(boardPoint);
    const float radius = ballRadius();
    return point.x <= radius || point.x >= m_width - radius || point.y >= playfieldTop() - radius ||
           point.y <= kFloor * m_height + radius;
}

void WyxGameScene::Check_blowWalls() {
    keep_ghost_on();
    // By their places: a cell that merely wobbles against a wall is not lost.
    const Bubbles outside = m_board.select([this](const Bubble& cell) {
        return cell.m_type != BallType::Anchor && Check_hit_wall(AlgorithmFunc::Enter_pos_Back_pos(cell.m_point));
    });
    if (outside.empty()) {
        return;
    }
    for (Bubble* cell : outside) {
        if (cell->m_attr == BallAttribute::Bat) {
            cutLoose({cell});
        } else {
            destroyCell(cell);
        }
    }
    End_fireshoot_check();
    resettleBats();
}

void WyxGameScene::keep_ghost_on() {
    const float upright = 360 - AlgorithmFunc::keep_in_360(static_cast<int>(m_bubble_parent->rotation()));
    m_ghost->setRotation(upright);
    for (const Bubble* cell : m_board.select(
             [](const Bubble& any) { return any.m_attr == BallAttribute::Bat || any.m_type == BallType::Gear; })) {
        Always_vertical(*cell, upright);
    }
    for (const auto& [destination, cell] : m_bat_flight_map) {
        Always_vertical(*cell, upright);
    }
}

void WyxGameScene::Check_Ghost_is_overgame() {
    if (isMode(LevelMode::Wheel) && !m_input_blocked && m_board.size() <= 1) {
        check_tag();
    }
}

void WyxGameScene::show_ghostFly() {
    playSound(SoundTag::ItemCollected);
    m_ghost->setVisible(false);
    m_top_panel->show_ghostFly(m_bubble_parent);
}

} // namespace hexpot
