#include "screens/play_ui/NBGuideUI.h"

#include "services/Effects.h"
#include "services/Widgets.h"

namespace hexpot {

NBGuideUI::NBGuideUI() {
    Layout* layout = addLayout(this, "UI_Layout/LeadUi_1.json");
    m_tipPicture = layout->widget<Image>("change_world");
    layout->playAnimation("first_show");

    m_hand = addArmature(this, "UI_XSYD_Am", 0, {});
    m_hand->setVisible(false);
}

void NBGuideUI::setArmaturePosition(Vec2 position) {
    m_hand->setPosition(position);
    // The wrist stays on the side of the screen that has room for it.
    m_hand->setScaleX(position.x > contentSize().width / 2 ? -1 : 1);
    m_hand->setVisible(true);
}

} // namespace hexpot
