// How cells join and leave the board, and what falls when they do.

#include "board/AlgorithmFunc.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

// Spreads a big drop over several frames: 12 queued cells leave as 5, 5 and 2.
constexpr std::ptrdiff_t kFallsPerFrame = 5;

// Puts the larger y first. The comparison is strict, so cells of equal y count as equal and the
// stable sort keeps them in their order of arrival.
bool SortByY(const Bubble* a, const Bubble* b) {
    return a->m_point.y > b->m_point.y;
}

} // namespace

// A cell that already hangs under m_bubble_parent is not added twice, but it is entered on the
// board either way.
void WyxGameScene::joinBoard(Bubble* cell) {
    if (cell->parent() != m_bubble_parent) {
        m_bubble_parent->addChild(cell);
    }
    m_board.insert(cell);
}

// Lists the cell for erasing even when its life is already gone, but returns true only to the call
// that took the life. Callers hang their effect on that result, so a cell hit twice in one shot
// sends one roof star and dies or drops once.
bool WyxGameScene::claim(Bubble* cell) {
    m_erasr_vt.emplace_back(cell);
    if (cell->m_life <= 0) {
        return false;
    }
    cell->m_life = 0;
    sendRoofStar(*cell);
    return true;
}

bool WyxGameScene::destroyCell(Bubble* cell) {
    const bool claimed = claim(cell);
    if (claimed) {
        cell->die();
    }
    return claimed;
}

void WyxGameScene::releaseCell(Bubble* cell) {
    if (claim(cell)) {
        dropBall(cell);
    }
}

void WyxGameScene::cutLoose(const Bubbles& cells) {
    // All are off the board before any is handed on, so that a falling bomb does not blow up its fellows.
    for (const Bubble* cell : cells) {
        m_board.EraseBubble(cell);
    }
    for (Bubble* cell : cells) {
        // Life is zeroed before the drop. A cell that was claimed earlier only leaves the board
        // here and is not dropped again.
        if (std::exchange(cell->m_life, 0) > 0) {
            dropBall(cell);
        }
    }
}

// Expects a cell whose life the caller has already set to 0. The order of the tests matters: a bat
// is caught first, but once the goal is reached it is treated by its ball type like any other
// cell.
void WyxGameScene::dropBall(Bubble* cell) {
    cell->remove_cloud();
    if (cell->m_attr == BallAttribute::Bat && !m_goal_reached) {
        // Gives back the life that the caller took. The bat then waits in m_dropped_bat_vt, which
        // must be empty before Check_is_overGame lets a won level finish.
        cell->m_life = 1;
        m_dropped_bat_vt.emplace_back(cell);
    } else if (cell->m_type == BallType::BlackHole) {
        cell->die();
    } else if (cell->m_type == BallType::Lightning) {
        cell->die();
        Deley_Light_or_magic(rowOf(*cell), false);
    } else if (cell->m_type == BallType::Animal && !cell->m_freed) {
        m_hit_animal_vt.emplace_back(cell);
    } else if (cell->m_type == BallType::Bomb) {
        playSound(SoundTag::Explosion);
        cell->die();
        pop_round(*cell);
    } else {
        BatBall_FlyAway(cell);
        m_drop_queue_vt.emplace_back(cell);
    }
}

void WyxGameScene::Check_m_erasr_vt() {
    m_erased_this_shot |= !m_erasr_vt.empty();
    // The list is swapped for an empty one first, so a cell claimed during the loop goes into the
    // new list and waits for the next call.
    for (Bubble* cell : std::exchange(m_erasr_vt, {})) {
        if (m_board.EraseBubble(cell)) {
            BatBall_FlyAway(cell);
            clearRound_cloud(cell->m_point);
        }
    }
}

void WyxGameScene::clearRound_cloud(Vec2 place) {
    for (Bubble* neighbour : m_board.neighbours(place)) {
        neighbour->remove_cloud();
    }
}

void WyxGameScene::check_Drops() {
    // check_drop returns the cells that stay, and all the others are cut loose.
    cutLoose(cellsOtherThan(m_board, check_drop(m_board, m_anchor_vt)));
}

void WyxGameScene::End_fireshoot_check() {
    // A falling bomb or lightning ball can claim further cells, whose loss can leave more without
    // support. The rounds go on until one ends with nothing newly claimed.
    do {
        Check_m_erasr_vt();
        check_Drops();
        check_animal_drop();
    } while (!m_erasr_vt.empty());
}

void WyxGameScene::Unite_Drop_ball() {
    if (m_drop_queue_vt.empty()) {
        return;
    }
    // Sorted again on each call, because new cells are appended behind those left over from
    // earlier frames.
    std::ranges::stable_sort(m_drop_queue_vt, SortByY);
    const auto end = m_drop_queue_vt.begin() + std::min(kFallsPerFrame, std::ssize(m_drop_queue_vt));
    std::for_each(m_drop_queue_vt.begin(), end, [this](Bubble* cell) { startFalling(cell); });
    m_drop_queue_vt.erase(m_drop_queue_vt.begin(), end);
}

void WyxGameScene::startFalling(Bubble* cell) {
    if (cell->m_type == BallType::Zombie) {
        cell->Clear_all_action();
        cell->change_pict("bingdu_diaoluo.png");
    }
    cell->clear_magic_light();
    cell->ball_dropdown();
    // The bubble's own ball_dropdown has run for every cell by now. The scene's method of the same
    // name gets only those that are not shoot items; shoot items die instead.
    if (AlgorithmFunc::Check_is_shoot_item(cell->m_type)) {
        cell->die();
    } else {
        ball_dropdown(cell);
    }
}

} // namespace hexpot
