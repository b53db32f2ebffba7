// The board rises and sinks so that its lowest row stays within reach.

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/WyxGameScene.h"

namespace hexpot {
namespace {

/// How deep the board may hang below its home, in cells.
constexpr float kShownDepth = 7.5f;
/// The first scroll with the yellow potion keeps pace with the fire rain.
constexpr float kFireRainScrollSpeed = 650;

float Enter_Y_Back_posY(int row) {
    return -static_cast<float>(row + 1) * rowPitch();
}

} // namespace

Vec2 WyxGameScene::boardHome() const {
    return {(static_cast<float>(m_level_data.m_col_offset) + 0.5f) * cellSize(), playfieldTop() - 0.75f * cellSize()};
}

void WyxGameScene::findLowestRow() {
    if (!isMode(LevelMode::Wheel)) {
        m_lowest_row = m_board.lowestRow();
    }
}

float WyxGameScene::scrollDuration(float slack) const {
    const float speed = m_potion_yellow && !m_yellow_scroll_done ? kFireRainScrollSpeed : m_scroll_speed;
    return std::abs(m_bubble_parent->position().y - (boardHome().y - slack)) / speed;
}

void WyxGameScene::check_poplayer() {
    if (isMode(LevelMode::Wheel)) {
        return;
    }
    findLowestRow();
    const float slack = kShownDepth * cellSize() + Enter_Y_Back_posY(m_lowest_row);
    m_bubble_parent->stopAllActions();
    m_bubble_parent->run(moveTo(scrollDuration(slack), boardHome() - Vec2{0, std::min(slack, 0.0f)}));
    m_yellow_scroll_done = true;
}

float WyxGameScene::check_poplayer_times() const {
    if (isMode(LevelMode::Wheel)) {
        return 0;
    }
    const float seconds =
        scrollDuration(kShownDepth * cellSize() + AlgorithmFunc::Enter_pos_Back_pos({0, m_board.lowestRow()}).y);
    return seconds > 0.5f ? seconds + 0.2f : seconds;
}

} // namespace hexpot
