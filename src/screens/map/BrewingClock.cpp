/*
 * Builds the overlay of a brewing potion from a light, a dial with its pointer, a bar and a label,
 * and keeps it current. addTo must come first, since it creates the nodes that setVisible and
 * showTime reach through plain pointers.
 */
#include "screens/map/BrewingClock.h"

#include "services/Countdown.h"
#include "services/Effects.h"

namespace hexpot {
namespace {

constexpr Vec2 kDialPosition{100, 140};
constexpr Vec2 kPointerPosition{105.5f, 105};
constexpr Vec2 kBarMargin{9, 10};
constexpr Vec2 kLabelPosition{103, 38};
/// The bottle lies between the bar and these.
constexpr int kFaceZ = 2;

} // namespace

void BrewingClock::addTo(Node* button, const Look& look) {
    m_light = addSprite(button, "UI_Layout/UI/start_magic_light.png", kDialPosition, kFaceZ);
    spin(m_light, look.lightTurn);
    m_dial = addSprite(button, "UI_Layout/UI/Production_time.png", kDialPosition, kFaceZ);
    m_dial->setScale(look.dialScale);
    spin(addSprite(m_dial, "UI_Layout/UI/Production_Pointer.png", kPointerPosition), look.pointerTurn);

    m_bar = ProgressBar::create("UI_Layout/UI/magic_shengcheng.png");
    // No change across and the full change upwards, so the bar loses height and keeps its width.
    m_bar->setChangeRate({0, 1});
    m_bar->setMidpoint({1, 0});
    m_bar->setPosition(m_bar->contentSize().centre() + kBarMargin);
    button->addChild(m_bar);

    m_label = Label::create("0", "UI_Layout/UI/showMagicTime.fnt");
    m_label->setPosition(kLabelPosition);
    button->addChild(m_label, kFaceZ);
    setVisible(false);
}

void BrewingClock::setVisible(bool visible) {
    for (Node* node : std::initializer_list<Node*>{m_light, m_dial, m_bar, m_label}) {
        node->setVisible(visible);
    }
}

void BrewingClock::showTime(TimeStamp secondsLeft, TimeStamp secondsInAll) {
    // The cast comes before the division, so the fraction survives: 900 seconds left of 3600 give
    // 25. The total must not be zero.
    m_bar->setPercent(100 * static_cast<float>(secondsLeft) / static_cast<float>(secondsInAll));
    m_label->setText(Countdown(secondsLeft).text());
}

} // namespace hexpot
