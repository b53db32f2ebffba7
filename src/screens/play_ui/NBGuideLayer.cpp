#include "screens/play_ui/NBGuideLayer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "screens/play_ui/ClippingLayer.h"
#include "screens/play_ui/NBGuideUI.h"

namespace hexpot {
namespace {

constexpr float kSpotlightCells = 1.5f;

struct Tip {
    LeadType type;
    const char* picture;
    /// Column and row. The tip's level is drawn so that a shot there makes sense.
    std::optional<Vec2> litCell{};
};

constexpr std::array<Tip, 7> kTips{{
    {LeadType::FirstShot, "UI_Layout/UI/Lead/lead_first_0.png", Vec2{6, 4}},
    {LeadType::RainbowBall, "UI_Layout/UI/Lead/lead_rainbow.png", Vec2{9, 5}},
    {LeadType::FireBall, "UI_Layout/UI/Lead/lead_fire.png", Vec2{3, 20}},
    {LeadType::MagicBall, "UI_Layout/UI/Lead/lead_magic.png", Vec2{0, 16}},
    {LeadType::Save, "UI_Layout/UI/Lead/lead_save.png"},
    {LeadType::Wheel, "UI_Layout/UI/Lead/lead_ghost.png"},
    {LeadType::Boss, "UI_Layout/UI/Lead/lead_boss.png"},
}};

} // namespace

NBGuideLayer::NBGuideLayer() : m_spotlight(ClippingLayer::create()), m_tip(NBGuideUI::create()) {
    addChild(m_spotlight);
    addChild(m_tip);
}

void NBGuideLayer::setLeadType(LeadType tip) {
    const auto found = std::ranges::find(kTips, tip, &Tip::type);
    if (found == kTips.end()) {
        return;
    }
    m_tip->setTipPicture(found->picture);
    if (found->litCell) {
        lightCell(*found->litCell);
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
