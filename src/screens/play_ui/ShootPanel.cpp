/*
 * Looks up the launcher's widgets in a layout once and keeps the count of shots left on show. Each
 * new count comes in through Change_shoot_number, which touches the label's look only when the
 * low-count warning switches on or off. That switch changes the font, so the label is rebuilt
 * rather than restyled.
 */
#include "screens/play_ui/ShootPanel.h"

#include "board/Grid.h"
#include "engine/actions/Actions.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr int kFewShots = 5;
constexpr const char* kOrdinaryFont = "Layout/Res_Shared/Bule_ballNum.fnt";
constexpr const char* kWarningFont = "Layout/Res_Shared/shootRed.fnt";

} // namespace

ShootPanel::ShootPanel() {
    Layout* root = addLayout(this, "Layout/Dovrane_shootui_1.json");
    root->setPosition({visibleSize().width / 2, launcherHeight()});
    // The index is both the widget's name suffix and the QueueSlot value, so the enum's order must
    // match Image_ball_0 to Image_ball_3.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_slots.at(i) = root->widget("Image_ball_" + std::to_string(i));
        m_slots.at(i)->setVisible(static_cast<QueueSlot>(i) == QueueSlot::Launcher);
    }
    m_swapButton = root->widget("Image_shoot");
    m_swapHint = root->widget("Image_change");
    m_swapHint->setVisible(false);
    m_shotsLabel = root->widget<Label>("AtlasLabel_ball_number");
}

Vec2 ShootPanel::slotPoint(QueueSlot which) const {
    return widgetPoint(slot(which), this);
}

void ShootPanel::change_ball_effect() {
    m_swapHint->setVisible(true);
    // The instant fade-in undoes the fade-out of an earlier run. The turn takes two seconds, as do
    // the wait and fade beside it, so both end together.
    m_swapHint->run(sequence(fadeIn(0), together(rotateBy(2, -360), sequence(delay(1), fadeOut(1)))));
}

void ShootPanel::Change_shoot_number(int shots) {
    m_shotsLabel->setNumber(shots);
    const bool warn = shots <= kFewShots && !m_goalReached;
    // Without this check each shot would rebuild the label and restart its pulse. With the goal
    // not reached, going from 6 to 5 passes it, while 5 to 4 returns here.
    if (warn == m_lowShotsRed) {
        return;
    }
    m_lowShotsRed = warn;
    replaceShotsLabel(warn ? kWarningFont : kOrdinaryFont);
    if (warn) {
        m_shotsLabel->run(forever(sequence(scaleTo(0.2f, 1.3f), scaleTo(0.4f, 1.6f), scaleTo(0.1f, 0.9f))));
    }
}

// The pulse runs on the old label and goes with it, so the new one starts still. Everything needed
// from the old label must be read before it is removed.
void ShootPanel::replaceShotsLabel(const std::string& font) {
    Label* label = Label::create(m_shotsLabel->text(), font);
    label->setName(m_shotsLabel->name());
    label->setPosition(m_shotsLabel->position());
    m_shotsLabel->parent()->addChild(label);
    m_shotsLabel->removeFromParent();
    m_shotsLabel = label;
}

} // namespace hexpot
