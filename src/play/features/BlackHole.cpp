// The black hole, which swallows three balls before it collapses.

#include <array>

#include "board/AlgorithmFunc.h"
#include "play/WyxGameScene.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr int kSwallowedZ = 10;
constexpr float kSwallowTime = 1.2f;
constexpr int kRainbowDamage = 3;

} // namespace

void WyxGameScene::swallow(Bubble* ball, Bubble* hole) {
    playSound(SoundTag::BlackHoleSwallows);
    m_item_ball_used = true;
    ball->m_life = 0;
    // As a child, the ball is drawn at the hole's scale too, and the division cancels that out.
    // With base scales of 0.6 for the ball and 1.2 for the hole it gets 0.5, and 0.5 times 1.2 is
    // 0.6 again.
    ball->setScale(ball->m_base_scale / hole->m_base_scale);
    ball->setAnchor({});
    ball->setPosition({});
    hole->addChild(ball, kSwallowedZ);
    ball->run(
        sequence(together(scaleTo(kSwallowTime, 0), moveTo(kSwallowTime, hole->contentSize().centre())), detach()));

    const int damage = ball->m_type == BallType::Rainbow ? kRainbowDamage : 1;
    // At a life of 3 a rainbow destroys the hole at once, as 3 <= 3, while another ball, with a
    // damage of 1, merely hurts it and shakes the cells around.
    if (hole->m_life <= damage) {
        playSound(SoundTag::BlackHoleSwallows);
        destroyCell(hole);
    } else {
        hole->swim_hurt();
        Black_hole(hole->m_point, hole->position());
    }
}

void WyxGameScene::Black_hole(Vec2 place, Vec2 centre) {
    const std::array rings{AlgorithmFunc::GetRoundPosVt(place), AlgorithmFunc::GetRoundPosSecondVt(place),
                           AlgorithmFunc::GetRoundPosThirdVt(place)};
    for (int ring = 1; ring <= std::ssize(rings); ++ring) {
        for (Bubble* cell : m_board.cellsAt(rings.at(ring - 1))) {
            // The push is worked out from the cell's place on the grid, not from its present
            // position, so a cell that is still swinging from an earlier nudge does not distort
            // it. The ring number, 1 to 3, tells xi_beHit how far out the cell lies.
            nudge(cell, AlgorithmFunc::xi_beHit(ring, AlgorithmFunc::Enter_pos_Back_pos(cell->m_point), centre));
        }
    }
}

} // namespace hexpot
