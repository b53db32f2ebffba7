// Cells that a bat carries. When the board lets go of one, its bat flies it to another place.

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/Random.h"

namespace hexpot {
namespace {

/// Pixels per second.
constexpr float kCarryingSpeed = 300;
constexpr int kCarriedZ = 100;
constexpr int kLeavingBatZ = 5;
constexpr float kLeavingTime = 6.66f;
constexpr int kFramesBetweenFlaps = 61;

void playOnBat(const Bubble& cell, const std::string& movement) {
    if (Armature* bat = cell.bat()) {
        bat->play(movement);
    }
}

} // namespace

// True when a neighbour of the place is an anchor. isOpenToNewcomers uses this to keep carried
// cells from settling right beside one.
bool WyxGameScene::m_check_besideTag(Vec2 place) const {
    return std::ranges::any_of(m_board.neighbours(place), [](const Bubble* cell) { return isAnchor(cell->m_type); });
}

// The test that FlyingBatBall hands to freePlacesAround. Besides the wheel's walls and the
// anchors' surroundings, it rules out places booked in m_bat_flight_map, so two bats in the air do
// not head for the same spot.
bool WyxGameScene::isOpenToNewcomers(Vec2 place) const {
    return !Check_bat_fly_out(place) && !m_check_besideTag(place) && !m_bat_flight_map.contains(gridKey(place));
}

bool WyxGameScene::Check_bat_fly_out(Vec2 place) const {
    return isMode(LevelMode::Wheel) && Check_hit_wall(AlgorithmFunc::Enter_pos_Back_pos(place));
}

// Reads m_lowest_row to judge which cells can be seen, so findLowestRow has to run first, as it
// does in resettleBats.
void WyxGameScene::findEdgeSeeds() {
    m_edge_seed_vt.clear();
    for (const Bubble* cell : m_board.cells()) {
        if (!isAnchor(cell->m_type) && AlgorithmFunc::Check_is_can_see_bubble(cell->m_point, m_lowest_row)) {
            m_edge_seed_vt.push_back(cell->m_point);
        }
    }
    // The order decides which seeds are tried first, so shuffling keeps the bats from favouring
    // the cells that the board happens to list first.
    shuffle(m_edge_seed_vt);
}

// Once the goal is reached nothing is resettled, and Check_Flying_bianfu cuts the waiting cells
// loose instead.
void WyxGameScene::resettleBats() {
    if (!m_goal_reached && !m_dropped_bat_vt.empty()) {
        findLowestRow();
        findEdgeSeeds();
        FlyingBatBall(m_edge_seed_vt);
    }
}

void WyxGameScene::FlyingBatBall(const std::vector<Vec2>& targets) {
    const std::vector<Vec2> places = freePlacesAround(m_board, targets, static_cast<int>(m_dropped_bat_vt.size()),
                                                      [this](Vec2 place) { return isOpenToNewcomers(place); });
    if (!targets.empty()) {
        Bat_fly_sound();
    }
    // Each place uses up one waiting cell, so there must not be more places than cells, which is
    // why the list's size is passed as the count above. With five cells and three places, two
    // cells stay in m_dropped_bat_vt for the next resettling.
    for (const Vec2 place : places) {
        BatBall_Fly(m_dropped_bat_vt.back(), place);
        m_dropped_bat_vt.pop_back();
    }
}

void WyxGameScene::Bat_fly_sound() {
    if (m_bat_sound_frames >= kFramesBetweenFlaps) {
        m_bat_sound_frames = 0;
        playSound(SoundTag::BatFlapping);
    }
}

void WyxGameScene::BatBall_Fly(Bubble* cell, Vec2 dest) {
    playOnBat(*cell, "baoqiu_feizou");
    // The booking is made on departure and lasts until FlyingBatBall_EndEffect erases it under the
    // same key. Without it, a later search could give this place away during the flight.
    m_bat_flight_map.emplace(gridKey(dest), cell);
    const Vec2 to = cell->just_setPoint(dest, false);
    cell->setZ(kCarriedZ);
    cell->stopAllActions();
    // Dividing the distance by the speed keeps the pace equal for near and far places: 600 pixels
    // take 2 seconds.
    cell->run(sequence(moveTo(cell->position().distance(to) / kCarryingSpeed, to),
                       call([this, cell] { FlyingBatBall_EndEffect(cell); })));
}

void WyxGameScene::FlyingBatBall_EndEffect(Bubble* cell) {
    playOnBat(*cell, "daiji");
    // The booking goes first, since a failed landing searches for places again and
    // isOpenToNewcomers would still refuse this one.
    m_bat_flight_map.erase(gridKey(cell->m_point));
    cell->setpoint(cell->m_point);
    // The board may have changed during the flight. The cell joins only if its place is still
    // empty and has a neighbour to hang on; otherwise it goes back to the waiting list and another
    // search starts.
    if (!m_board.at(cell->m_point) && !m_board.neighbours(cell->m_point).empty()) {
        joinBoard(cell);
    } else {
        m_dropped_bat_vt.emplace_back(cell);
        resettleBats();
    }
}

void WyxGameScene::BatBall_FlyAway(Bubble* cell) {
    if (cell->m_attr != BallAttribute::Bat) {
        return;
    }
    // Turning the cell plain makes a second call return at the check above, so one cell sends off
    // one bat.
    cell->m_attr = BallAttribute::Plain;
    if (Armature* carrier = cell->bat()) {
        carrier->removeFromParent();
    }
    // The departing bat is a new armature on the scene, not a child of the cell, so it flies on
    // whatever becomes of the cell. It leaves upwards, to the left or right at random.
    Armature* bat = addArmature(this, "baoqiu_bianfu", "feizou", fromBoard(cell->position()), kLeavingBatZ);
    bat->setName("Dragon");
    bat->run(sequence(moveBy(kLeavingTime, {randomBelow(2) == 1 ? m_width : -m_width, m_height}), detach()));
}

void WyxGameScene::Check_Flying_bianfu() {
    if (m_goal_reached) {
        // The exchange empties the member before cutLoose runs, so nothing called from there finds
        // these cells still waiting.
        cutLoose(std::exchange(m_dropped_bat_vt, {}));
    }
}

} // namespace hexpot
