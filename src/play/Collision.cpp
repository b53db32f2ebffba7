// The ball in flight against the board: landing with what it sets off, and the path of a fire ball.

#include "board/AlgorithmFunc.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/TheBianfuControl.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

/// A ball takes the free place nearest to where it was this many pixels before it hit.
constexpr float kSnapBack = 40;
/// A fire ball must come this much nearer than a ball that lands.
constexpr float kBurnMargin = 0.8f;

/// Counter-clockwise, in degrees.
float angleBetween(Vec2 from, Vec2 to) {
    return std::atan2(from.cross(to), from.dot(to)) / kRadiansPerDegree;
}

} // namespace

Vec2 WyxGameScene::GetPosFromAngle(Vec2 offset) const {
    const float turned = m_bubble_parent->rotation();
    return turned == 0 ? offset : AlgorithmFunc::GetPosFromAngle(offset, turned);
}

Vec2 WyxGameScene::GetPosFromBackAngle(Vec2 offset) const {
    const float turned = m_bubble_parent->rotation();
    return turned == 0 ? offset : AlgorithmFunc::GetPosFromBackAngle(offset, turned);
}

Vec2 WyxGameScene::toBoard(Vec2 screenPoint) const {
    return GetPosFromAngle(screenPoint - m_bubble_parent->position());
}

Vec2 WyxGameScene::fromBoard(Vec2 boardPoint) const {
    return GetPosFromBackAngle(boardPoint) + m_bubble_parent->position();
}

const Bubbles& WyxGameScene::Check_Side_Vt() {
    // The board can change under the finger and under the ball, so the list follows its revision.
    if (m_side_revision != m_board.revision()) {
        m_side_revision = m_board.revision();
        m_side_vt = isMode(LevelMode::Wheel) ? m_board.cells() : exposedCells(m_board);
    }
    return m_side_vt;
}

void WyxGameScene::Check_CanSee_bubble_vt() {
    m_visible_vt = m_board.select(
        [this](const Bubble& cell) { return AlgorithmFunc::Check_is_can_see(cell.m_point, m_lowest_row); });
}

Bubble* WyxGameScene::cellHitAt(Vec2 point) {
    return lastInReach(Check_Side_Vt(), toBoard(point), m_hit_distance);
}

float WyxGameScene::flightCeiling() const {
    // Deep boards keep their top rows above the window, and a ball must be able to reach them. Below the window's
    // top a ball goes on, as one that comes back from the top around a wheel must. A flight asks on every frame and
    // the guide on every trace, while the cells change only now and then.
    const float turned = m_bubble_parent->rotation();
    if (!m_top_cell || m_top_cell->revision != m_board.revision() || m_top_cell->rotation != turned) {
        m_top_cell = {m_board.revision(), turned, std::nullopt};
        for (const Bubble* cell : m_board.cells()) {
            const float height = GetPosFromBackAngle(AlgorithmFunc::Enter_pos_Back_pos(cell->m_point)).y;
            m_top_cell->height = std::max(m_top_cell->height.value_or(height), height);
        }
    }
    const float ceiling = BubbleHost::flightCeiling();
    if (!m_top_cell->height) {
        return ceiling;
    }
    // In the order in which the scene adds it up, so that the figure is the same to the last bit.
    return std::max(ceiling, *m_top_cell->height + m_bubble_parent->position().y + m_hit_distance);
}

bool WyxGameScene::stopsFlight(const Bubble& ball) {
    // A fire ball burns its way on.
    return ball.m_type != BallType::Fire && cellHitAt(ball.position());
}

Vec2 WyxGameScene::Straighten_pos(const Bubble& hit, Vec2 point, Vec2 velocity) const {
    return landingPlace(m_board, hit, toBoard(point - velocity * kSnapBack));
}

void WyxGameScene::Check_blow() {
    if (m_ball_flying) {
        check_impact();
    }
}

void WyxGameScene::check_impact() {
    if (m_shot_ball->m_life <= 0) {
        Shoot_ball_death();
    } else if (m_shot_type == BallType::Fire) {
        check_normal();
    } else {
        check_by_side();
    }
}

void WyxGameScene::Shoot_ball_death() {
    if (m_shot_type == BallType::Fire) {
        playSound(SoundTag::BoosterDestroyed);
        m_bat_control->init_bianfu({});
    }
    endFlight();
}

void WyxGameScene::check_by_side() {
    Bubble* ball = m_shot_ball;
    if (!ball->m_at_cell) {
        // It stops by itself at the first point of its way at which a cell stops it.
        return;
    }
    Bubble* hit = cellHitAt(ball->position());
    if (!hit) {
        // The board has changed since the ball stopped.
        ball->m_at_cell = false;
        return;
    }
    ball->stop_shootfire();
    ball->unscheduleUpdate();
    m_collide_pos = ball->position();
    if (hit->m_type == BallType::BlackHole && m_shot_type != BallType::Lava && m_shot_type != BallType::Magic) {
        swallow(ball, hit);
        return;
    }

    land(ball, hit);
    const bool blownUp = check_ball_around(ball);
    if (m_shot_type == BallType::Magic) {
        landMagicBall(ball, *hit);
        return;
    }
    endFlight();
    if (m_shot_type == BallType::Lava) {
        check_lavapop(ball);
    } else if (!blownUp) {
        check_pop(ball);
    }
}

void WyxGameScene::land(Bubble* ball, Bubble* hit) {
    if (ball->m_type == BallType::Lava) {
        ball->change_type(BallType::Lava);
    }
    Animal_move(hit);
    if (isMode(LevelMode::Wheel)) {
        ghost_rotary(angleBetween(ball->m_velocity, m_bubble_parent->position() - m_collide_pos), hit->position());
    }
    ball->setpoint(Straighten_pos(*hit, m_collide_pos, ball->m_velocity));
    m_snap_pos = ball->position();
    joinBoard(ball);
}

int WyxGameScene::magicRowOf(const Bubble& hit) const {
    return hit.m_type == BallType::CeilingAnchor ? 0 : rowOf(hit);
}

void WyxGameScene::landMagicBall(Bubble* ball, const Bubble& hit) {
    m_bat_control->init_bianfu(m_collide_pos);
    if (hit.m_type != BallType::CeilingAnchor) {
        ball->run(moveTo(0.04f, hit.position()));
    }
    // It stays at the head of the queue for one more frame, so that the row is cleared before the shot is resolved.
    ball->die();
    m_erasr_vt.emplace_back(ball);
    Deley_Light_or_magic(magicRowOf(hit), true);
}

bool WyxGameScene::check_ball_around(Bubble* ball) {
    forEachCellAt(m_board, AlgorithmFunc::GetRoundPosSecondVt(ball->m_point),
                  [](Bubble* cell, int index) { nudge(cell, AlgorithmFunc::se_beHit(index)); });

    bool bossHit = false;
    bool bombHit = false;
    forEachCellAt(m_board, AlgorithmFunc::GetRoundPosVt(ball->m_point), [&](Bubble* cell, int index) {
        cell->remove_cloud();
        nudge(cell, AlgorithmFunc::beBlow(index));
        cell->hit_by_fire();
        ball->m_infected |= cell->m_type == BallType::Zombie;
        bombHit |= cell->m_type == BallType::Bomb;
        if (cell->m_type == BallType::Boss && !std::exchange(bossHit, true)) {
            hit_boss(cell);
        } else if (triggerSpecialCell(cell) && !AlgorithmFunc::Check_is_shoot_item(m_shot_type)) {
            m_bat_control->init_bianfu(m_collide_pos);
        }
    });
    return bombHit;
}

void WyxGameScene::check_normal() {
    Bubble* ball = m_shot_ball;
    // A cell that it has burnt still shields those behind it, which keeps the path narrow.
    std::erase_if(m_visible_vt, [this](const Bubble* cell) { return !cell->m_burnt && !m_board.holds(cell); });
    if (Bubble* cell = lastInReach(m_visible_vt, toBoard(ball->position()), m_hit_distance - kBurnMargin)) {
        burn(cell);
    }
}

void WyxGameScene::burn(Bubble* cell) {
    if (cell->m_life <= 0) {
        return;
    }
    if (cell->m_type == BallType::Boss) {
        if (!std::exchange(m_fire_boss_hit, true)) {
            hit_boss(cell);
        }
    } else if (isAnchor(cell->m_type)) {
        m_shot_ball->m_life = 0;
    } else {
        cell->m_burnt = true;
        if (cell->m_type == BallType::Animal) {
            releaseCell(cell);
        } else if (!triggerSpecialCell(cell)) {
            destroyCell(cell);
        }
    }
}

void WyxGameScene::nudge(Bubble* cell, Action motion) {
    // A motion that overlaps with another would otherwise leave the cell beside its place.
    cell->run(sequence(std::move(motion),
                       call([cell] { cell->setPosition(AlgorithmFunc::Enter_pos_Back_pos(cell->m_point)); })));
}

} // namespace hexpot
