// The three-eyed monster, which grows new bubbles at every third shot that it sees.

#include "board/AlgorithmFunc.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "services/Random.h"

namespace hexpot {
namespace {

constexpr int kShotsPerGrowth = 3;
constexpr int kBubblesPerGrowth = 3;

} // namespace

void WyxGameScene::updateMonstersInView() {
    for (Bubble* monster : m_three_eye_vt) {
        monster->m_can_see = isInView(*monster);
    }
}

bool WyxGameScene::isInView(const Bubble& monster) const {
    return AlgorithmFunc::Check_is_can_see_bubble(monster.m_point, m_lowest_row);
}

void WyxGameScene::Check_ThreeEye() {
    takeOutLost(m_three_eye_vt, m_board, BallType::ThreeEyes);
    m_grow_count = 0;
    for (Bubble* monster : m_three_eye_vt) {
        // It must have been in view for the last shot as well as for this one.
        if (!monster->m_can_see || !isInView(*monster)) {
            continue;
        }
        ++monster->m_hit_stage;
        monster->Three_eye_action();
        if (monster->m_hit_stage == kShotsPerGrowth) {
            monster->m_hit_stage = 0;
            m_grow_count += kBubblesPerGrowth;
        }
    }
    if (m_grow_count > 0) {
        findEdgeSeeds();
        Add_Game_ball(m_edge_seed_vt);
    }
}

void WyxGameScene::Add_Game_ball(const std::vector<Vec2>& seeds) {
    const auto isOpen = [this](Vec2 place) { return isOpenToNewcomers(place); };
    for (const Vec2 place : freePlacesAround(m_board, seeds, m_grow_count, isOpen)) {
        const BallType colour = m_board_colours_vt.empty() ? BallType::Blue : randomElement(m_board_colours_vt);
        Bubble* sprout = Bubble::create(BallProperty(colour));
        sprout->setpoint(place);
        sprout->setVisible(false);
        joinBoard(sprout);
        sprout->Deley_show();
    }
}

} // namespace hexpot
