#include "screens/play_ui/NBGuideLayer.h"

#include <array>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "screens/play_ui/ClippingLayer.h"

namespace hexpot {
namespace {

constexpr float kSpotlightCells = 1.5f;

/// Column and row, by LeadType, for the tips that teach a shot. Their levels are drawn so that it makes sense there.
constexpr std::array<Vec2, 4> kLitCells{{{6, 4}, {9, 5}, {3, 20}, {0, 16}}};

} // namespace

NBGuideLayer::NBGuideLayer() : m_spotlight(ClippingLayer::create()), m_tip(NBGuideUI::create()) {
    addChild(m_spotlight);
    addChild(m_tip);
}

void NBGuideLayer::setLeadType(LeadType tip) {
    m_tip->setLeadType(tip);
    if (const auto index = static_cast<std::size_t>(tip); index < kLitCells.size()) {
        lightCell(kLitCells.at(index));
    }
}

void NBGuideLayer::lightCell(Vec2 cell) {
    const Node* board = parent() ? parent()->childNamed("m_bubble_parent") : nullptr;
    if (!board) {
        return;
    }
    const Vec2 centre = AlgorithmFunc::Enter_pos_Back_pos_with_this(cell, board);
    // A spotlight that cannot be touched would hold the player for ever.
    if (Rect{{}, visibleSize()}.contains(centre)) {
        m_spotlight->setStencil(kSpotlightCells * cellSize(), centre);
        m_tip->setArmaturePosition(centre);
    }
}

} // namespace hexpot
