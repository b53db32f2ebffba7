/*
 * Runs the map's top bar: the lives with their countdown, the gold, and the effects that fly to
 * both. setUpTopBar finds the widgets and must come before the ticks, which use them unchecked.
 * From then on tickLives turns elapsed time into lives and redraws the clock, while showGold runs
 * whenever the gold has changed. m_shownLives is the count that regeneration works from, and lives
 * it earns are written back to the player data.
 */
#include <algorithm>

#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "screens/map/SelectLevel.h"
#include "services/Countdown.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/Random.h"
#include "services/Widgets.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr int kCoinCount = 5;
constexpr float kCoinInterval = 0.1f;
constexpr float kCoinTilt = 20;
/// The side of the square in which a coin appears, and of the one that holds the bend of its flight.
constexpr int kCoinScatter = 100;

} // namespace

void SelectLevel::setUpTopBar() {
    m_lifeIcon = m_layout->widget("Life");
    m_lifeCountLabel = m_layout->widget<Label>("AtlasLabel_Life_num");
    m_fullLabel = m_layout->widget("Full");
    m_minuteLabel = m_layout->widget<Label>("AtlasLabel_minute");
    m_secondLabel = m_layout->widget<Label>("AtlasLabel_Sec");
    m_colonLabel = m_layout->widget("Colon");
    m_addLifeButton = m_layout->widget<Button>("adLife_Button");
    m_goldIcon = m_layout->widget("Image_64");
    m_addGoldButton = m_layout->widget<Button>("addGold_Button");
    m_goldLabel = m_layout->widget<Label>("BitmapLabel_62");

    // The maximum is read once for each visit; tickLives and touchBtnAddLife both measure against
    // this copy.
    m_maxLives = playerData().getMaxPower();
    m_shownLives = playerData().getLife();
    m_lifeCountLabel->setNumber(m_shownLives);
    m_minuteLabel->setText(twoDigits(0));
    m_secondLabel->setText(twoDigits(0));
    showLivesFull(m_shownLives >= m_maxLives);
    showGold();

    bindButton(m_addLifeButton, [this] { touchBtnAddLife(); });
    m_addGoldButton->setTouchHandler([this](Widget*, TouchEventType type) { touchBtnAddGold(type); });
}

void SelectLevel::touchBtnAddGold(TouchEventType type) {
    // Unlike every other button, this one acts as soon as it is pressed.
    if (type == TouchEventType::Began) {
        // The handler is set directly on the button instead of through bindButton, so the click
        // has to be played here.
        playSound(SoundTag::Click);
        showWindowBuyGold();
    }
}

void SelectLevel::showLivesFull(bool full) {
    m_fullLabel->setVisible(full);
    m_minuteLabel->setVisible(!full);
    m_colonLabel->setVisible(!full);
    m_secondLabel->setVisible(!full);
    if (full) {
        m_addLifeButton->setPictures("Map/add_down.png");
    }
}

void SelectLevel::tickLives() {
    // The label takes the stored count before regeneration runs, so a life earned in this tick
    // appears on the next one.
    m_lifeCountLabel->setNumber(playerData().getLife());
    const bool isFull = m_shownLives >= m_maxLives;
    showLivesFull(isFull);
    // Full lives have no wait to count, so the life clock is left alone.
    if (isFull) {
        return;
    }
    const TimeStamp now = BubbleDataMgr::getCurrentTime();
    regenerateLives(now);
    // Taken after regenerateLives has moved the clock, so what is left is never more than one
    // wait. If a wait were 600 and the clock stood at 1000, a time of 1250 would leave 350.
    const Countdown left(m_lifeClock + BubbleDataMgr::getLifeRecoverTime() - now);
    m_minuteLabel->setText(twoDigits(left.minutes));
    m_secondLabel->setText(twoDigits(left.seconds));
}

void SelectLevel::regenerateLives(TimeStamp now) {
    BubbleDataMgr& player = playerData();
    // The economy's time never goes back past the life clock, so no wait is lengthened or shortened here.
    m_lifeClock = player.getLastLifeTime();
    // Only whole waits count: with a wait of 600, an elapsed time of 1300 earns 2 lives and 599
    // earns none. Time spent away from the map is caught up here in one step.
    const TimeStamp earned = (now - m_lifeClock) / BubbleDataMgr::getLifeRecoverTime();
    if (earned == 0) {
        return;
    }
    // A long absence can earn more than there is room for: 3 lives and 4 earned with a maximum of
    // 5 give 5. The minimum is taken before the cast, so a huge count cannot overflow the int.
    m_shownLives = static_cast<int>(std::min<TimeStamp>(m_shownLives + earned, m_maxLives));
    m_lifeClock = m_shownLives == m_maxLives ? now : m_lifeClock + earned * BubbleDataMgr::getLifeRecoverTime();
    player.setLastTime(now);
    player.setLife(m_shownLives);
}

void SelectLevel::showGold() {
    m_shownGold = playerData().getGold();
    m_goldLabel->setNumber(m_shownGold);
}

void SelectLevel::Show_heart_fly() {
    playEffect(this, "UI_DB_XX", 0, widgetPoint(m_lifeIcon, this), MapZ::kHeartEffect);
}

// The amount does not change the number of coins. They start 0.1 to 0.5 seconds after the call and
// each flies for one second, so the last lands at about 1.5.
void SelectLevel::Show_GoldFly(int /*amount*/) {
    run(repeat(kCoinCount, sequence(delay(kCoinInterval), call([this] { flyCoin(visibleSize().centre()); }))));
}

void SelectLevel::flyCoin(Vec2 origin) {
    const auto scatter = [] { return BubbleRandInt(-kCoinScatter / 2, kCoinScatter / 2 - 1); };
    const Vec2 start = origin + Vec2{scatter(), scatter()};
    const int dip = randomBelow(kCoinScatter);
    // The bend lies up to 99 below the start, so a coin sinks before it rises to the icon. It
    // serves as both control points of the curve.
    const Vec2 bend = start + Vec2{scatter(), -dip};
    const auto pulseIcon = [this] {
        // Coins land 0.1 seconds apart, as long as one pulse takes. Stopping the old pulse keeps
        // two from pulling at the scale together, and the fixed targets bring it back to 1.
        m_goldIcon->stopAllActions();
        m_goldIcon->run(sequence(scaleTo(0.05f, 1.4f), scaleTo(0.05f, 1)));
    };

    Sprite* coin = addSprite(this, "Map/coins.png", start, MapZ::kCoinEffect);
    coin->setRotation(kCoinTilt);
    coin->setOpacity(0);
    // The coin is fully visible halfway through its flight. The icon pulses on arrival, and the
    // coin detaches last, once nothing more has to run on it.
    coin->run(sequence(together(fadeIn(0.5f), bezierTo(1, bend, bend, widgetPoint(m_goldIcon, this))), call(pulseIcon),
                       detach()));
}

} // namespace hexpot
