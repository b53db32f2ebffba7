/*
 * Shows a tutorial tip and a pointing hand. The constructor starts the layout's opening animation
 * and hides the hand, which appears only once setArmaturePosition gives it a place.
 */
#include "screens/play_ui/NBGuideUI.h"

#include <array>

#include "services/Effects.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

/// By LeadType.
constexpr std::array kTipPictures{"lead_first_0.png", "lead_rainbow.png", "lead_fire.png", "lead_magic.png",
                                  "lead_save.png",    "lead_ghost.png",   "lead_boss.png"};

} // namespace

NBGuideUI::NBGuideUI() {
    Layout* layout = addLayout(this, "UI_Layout/LeadUi_1.json");
    m_tipPicture = layout->widget<Image>("change_world");
    layout->playAnimation("first_show");

    m_hand = addArmature(this, "UI_XSYD_Am", 0, {});
    m_hand->setVisible(false);
}

std::string NBGuideUI::pictureOf(LeadType tip) {
    const auto index = static_cast<std::size_t>(tip);
    // A tip beyond the table gives an empty string, which setLeadType takes as leaving the current
    // picture alone.
    return index < kTipPictures.size() ? std::string("UI_Layout/UI/Lead/") + kTipPictures.at(index) : std::string();
}

void NBGuideUI::setLeadType(LeadType tip) {
    if (const std::string picture = pictureOf(tip); !picture.empty()) {
        m_tipPicture->setPicture(picture);
    }
}

// On a layer 640 wide, a hand at x 400 is mirrored, while one at 200 or exactly 320 is not.
void NBGuideUI::setArmaturePosition(Vec2 position) {
    m_hand->setPosition(position);
    // The wrist stays on the side of the screen that has room for it.
    m_hand->setScaleX(position.x > contentSize().width / 2 ? -1 : 1);
    m_hand->setVisible(true);
}

} // namespace hexpot
