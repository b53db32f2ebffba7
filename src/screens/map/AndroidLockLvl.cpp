/*
 * Shows the time left at a closed gate and lets the player pay gold to open it early. Every frame
 * it first asks whether the gate is open, and only refreshes the three time labels if it is not.
 * Button and clock share one way out, closeIfOpened, which updates the map and removes the popup.
 */
#include "screens/map/AndroidLockLvl.h"

#include "data/BubbleDataMgr.h"
#include "engine/ui/Image.h"
#include "screens/map/Gates.h"
#include "screens/map/World.h"
#include "services/Countdown.h"
#include "services/Effects.h"
#include "services/Gold.h"
#include "services/MapHost.h"
#include "services/Widgets.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr Vec2 kJarOffset{0, -40};
constexpr float kJarScale = 0.9f;
constexpr int kJarZ = 4;

void addJar(Layout* layout) {
    // The layout's own jar picture only marks the spot: it is made transparent and the animated
    // jar is placed from its position.
    Widget* place = layout->widget("Image_lock_jar");
    place->setOpacity(0);
    addArmature(layout->widget("Panel_1"), ArmatureFile{"guanzi_ui", "Particle/LevelLock/guanzi_ui.ExportJson"},
                kMapMovement, place->position() + kJarOffset, kJarZ)
        ->setScale(kJarScale);
}

void showPrice(Layout* layout) {
    layout->widget("Image_6yuan")->setVisible(false);
    auto* price = layout->widget<Image>("Image_share_text");
    price->setPicture("UI_Layout/UI/dialog/share_text_by_gold.png");
    price->setPosition(price->parent()->contentSize().centre());
}

} // namespace

AndroidLockLvl::AndroidLockLvl(int gate) : m_gate(gate) {
    // Under this name the lives dialog hides it, like a level-start dialog.
    setName(kLockLevelName);
    setZ(MapZ::kGatePopup);
    Layout* layout = loadLayout("UI_Layout/LcokLevel_1.json");
    m_hourLabel = layout->widget<Label>("Label_hour");
    m_minuteLabel = layout->widget<Label>("Label_min");
    m_secondLabel = layout->widget<Label>("Label_sec");
    bindButton(layout->widget("Button_lock_close"), [this] { removeFromParent(); });
    bindPulsingButton(layout->widget("Button_share"), [this] { touchButtonShare(); });
    addJar(layout);
    showPrice(layout);
    updateTime();
    scheduleUpdate();
}

void AndroidLockLvl::update(float /*dt*/) {
    // The test comes first because a popup that has closed must not touch its labels any more.
    if (!closeIfOpened()) {
        updateTime();
    }
}

void AndroidLockLvl::updateTime() {
    const TimeStamp start = playerData().getLockTime();
    // A start of 0 gives nothing to count from, so the labels stay as they are.
    if (start == 0) {
        return;
    }
    // A wait that began 600 seconds ago has kGateWaitSeconds less 600 left.
    const Countdown left(start + kGateWaitSeconds - BubbleDataMgr::getCurrentTime());
    m_hourLabel->setText(twoDigits(left.hours));
    m_minuteLabel->setText(twoDigits(left.minutes));
    m_secondLabel->setText(twoDigits(left.seconds));
}

void AndroidLockLvl::touchButtonShare() {
    // A gate whose wait ran out since the last frame closes the popup here, before any gold is
    // taken.
    if (closeIfOpened()) {
        return;
    }
    if (payGold(kGatePrice)) {
        openGate(m_gate);
        closeIfOpened();
    } else {
        show_windows_buy_Gold();
    }
}

bool AndroidLockLvl::closeIfOpened() {
    // Runs before the flag is read, so that a wait that has just ended counts as open.
    openGateIfDue();
    if (!playerData().getLockFlag(m_gate)) {
        return false;
    }
    if (auto* map = host<MapHost>()) {
        map->updateButton();
    }
    // Comes last, since the popup may be destroyed by it. After true a caller must not use any
    // member.
    removeFromParent();
    return true;
}

} // namespace hexpot
