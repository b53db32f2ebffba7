/*
 * Draws the pots in two halves whose common base class starts and stops the same rattle on either.
 * The back half also plants two anchors per pot: splashes hang from those on the moving layout,
 * points from those on the layer itself. The front half slides its labels in and out and swaps
 * them for a frenzy's.
 */
#include "play/dropzone/PotLayers.h"

#include <utility>

#include "board/Grid.h"
#include "engine/actions/Actions.h"

namespace hexpot {
namespace {

constexpr const char* kBoiling = "Animation0";
constexpr Vec2 kRattle{2, 3};
constexpr float kRattleSeconds = 0.1f;

constexpr int kAboveThePots = 20;
/// The height of each pot's brew, as a share of the screen's.
constexpr std::array<float, kPotCount> kBrewLevels{0.12675f, 0.12275f, 0.11975f, 0.12275f, 0.12675f};

/// Where the labels wait, behind the item bar.
constexpr Vec2 kPanelOut{0, -100};
constexpr float kPanelSlideSeconds = 0.5f;

Node* addAnchor(Node* parent, Vec2 position) {
    Node* anchor = Node::create();
    anchor->setPosition(position);
    parent->addChild(anchor, kAboveThePots);
    return anchor;
}

} // namespace

PotLayer::PotLayer(const std::string& layoutFile, std::string idleAnimation)
    : m_layout(Layout::load(layoutFile)),
      m_idleAnimation(std::move(idleAnimation)),
      m_base_pos(visibleSize().width / 2, barHeight()) {
    m_layout->setPosition(m_base_pos);
    addChild(m_layout);
}

void PotLayer::startShake() {
    m_layout->stopAnimation(m_idleAnimation);
    m_layout->playAnimation(kBoiling);
    m_layout->run(forever(sequence(moveBy(kRattleSeconds, kRattle), moveBy(kRattleSeconds, -kRattle))));
}

void PotLayer::stop_shake() {
    m_layout->stopAnimation(kBoiling);
    // Starting the idle puts the widgets back into its first pose.
    m_layout->playAnimation(m_idleAnimation);
    m_layout->stopAnimation(m_idleAnimation);
    m_layout->stopAllActions();
    // The rattle may be cut off anywhere up to (2, 3) from the base, so the place is set outright
    // once no action moves the layout.
    m_layout->setPosition(m_base_pos);
}

WyxGamePotAfter::WyxGamePotAfter() : PotLayer("Layout/Dovrane_poton_1.json", "daiji") {
    init_pat();
}

void WyxGamePotAfter::init_pat() {
    for (std::size_t pot = 0; pot < kPotCount; ++pot) {
        const Vec2 brew{m_pot_positions.at(pot).x, kBrewLevels.at(pot) * visibleSize().height};
        // A child is placed relative to the layout, which the base constructor must already have
        // positioned. With the layout at x = 360, pot 0's anchor gets 73 - 360 = -287.
        m_splash_nodes.at(pot) = addAnchor(m_layout, brew - m_layout->position());
        m_score_nodes.at(pot) = addAnchor(this, brew);
    }
}

WyxGamePotBefore::WyxGamePotBefore()
    : PotLayer("Layout/Dovrane_pot_1.json", "daiji_1"),
      m_drop_score_panel(m_layout->widget("Panel_drop_score")),
      m_drop_score_double_panel(m_layout->widget("Panel_drop_score_double")) {
    m_drop_score_panel->setPosition(kPanelOut);
    showDoubleScores(false);
}

void WyxGamePotBefore::Show_pot_score(int fallingBalls) {
    const bool wanted = fallingBalls > 0;
    // Acts only on a change, so repeated calls do not restart the slide: counts of 0, 3, 2, 0
    // slide the labels in at 3, do nothing at 2 and slide them out at the last 0.
    if (wanted != m_panel_in) {
        m_panel_in = wanted;
        m_drop_score_panel->stopAllActions();
        m_drop_score_panel->run(moveTo(kPanelSlideSeconds, wanted ? Vec2{} : kPanelOut));
    }
}

void WyxGamePotBefore::showDoubleScores(bool doubled) {
    m_drop_score_panel->setVisible(!doubled);
    m_drop_score_double_panel->setVisible(doubled);
}

} // namespace hexpot
