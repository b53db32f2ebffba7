/*
 * Places the avatar on the map and walks it to the newest unlocked level. It starts at the level
 * shown last, or heads for a closed gate and waits there. remove_cloud or updateButton then sends
 * it to the frontier through walkToFrontier, and showButton finishes the arrival: it stores the
 * level as shown, lights the button, adds the marker and may open a dialog.
 */
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "screens/map/Gates.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/World.h"
#include "services/Effects.h"
#include "services/ScreenTextures.h"

namespace hexpot {
namespace {

constexpr float kWalkSeconds = 1.5f;
/// The "walk" of an avatar that is at its level already.
constexpr float kSettleSeconds = 0.1f;
// From the middle of a button's top edge:
constexpr Vec2 kAvatarOffset{10, 27};
constexpr Vec2 kMarkerOffset{0, -44.8f};
/// From a gate's height above its position.
constexpr Vec2 kWaitingOffset{15, 5};
constexpr const char* kMarkerName = "armatureGuanKai";
constexpr const char* kGateOpeningMovement = "Open";

} // namespace

void SelectLevel::addAvatar() {
    // With level 12 unlocked and 11 shown last, the avatar has not arrived and starts at button
    // 11.
    const bool hasArrived = m_shownMapLevel == m_unlockedLevel;
    // Any gate before the level, open or closed, leaves the marker to showButton.
    const bool isSettled = hasArrived && !gateBefore(m_unlockedLevel);
    if (isSettled) {
        addMarker();
    }
    const Vec2 button = levelPosition(hasArrived ? m_unlockedLevel : m_unlockedLevel - 1);
    const float height = isSettled ? frontierButtonHeight() : m_buttonSize.height;
    m_avatar = addArmature(m_world, ArmatureFile{"xiaomaonv", "Particle/xiaomaonv/xiaomaonv.ExportJson"}, kMapMovement,
                           button + Vec2{0, height / 2} + kAvatarOffset, WorldZ::kAvatar);
    m_avatar->setTag(kAvatarTag);
    // Mirrors the figure when its level lies to the left. At its own level it stands 10 pixels
    // right of the button's middle, so it is mirrored there too.
    if (levelPosition(m_unlockedLevel).x < m_avatar->position().x) {
        m_avatar->setScaleX(-m_avatar->scaleX());
    }
    // Only a closed gate starts a walk here; otherwise the avatar stands until remove_cloud.
    if (const std::optional<int> gate = closedGateBefore(m_unlockedLevel)) {
        const Widget* barrier = gateButton(*gate);
        m_avatar->run(
            moveTo(kWalkSeconds, barrier->position() + Vec2{0, barrier->contentSize().height} + kWaitingOffset));
    }
}

void SelectLevel::addMarker() {
    // Both addAvatar and showButton can ask for the marker; finding it by name keeps it single.
    if (m_world->childNamed(kMarkerName)) {
        return;
    }
    const Vec2 position = levelPosition(m_unlockedLevel) + Vec2{0, frontierButtonHeight() / 2} + kMarkerOffset;
    addArmature(m_world, ArmatureFile{"guanka", "Particle/guankai/guanka.ExportJson"}, kMapMovement, position,
                WorldZ::kMarker)
        ->setName(kMarkerName);
}

float SelectLevel::frontierButtonHeight() const {
    // The list must not be empty, but its last entry may be null, and then the common button size
    // is used.
    const Button* button = m_levelButtons.back();
    return (button ? button->contentSize() : m_buttonSize).height;
}

void SelectLevel::remove_cloud() {
    m_ready = true;
    // Before a closed gate the avatar stays at the barrier until updateButton is called.
    if (!closedGateBefore(m_unlockedLevel)) {
        updateMoveNv();
    }
}

void SelectLevel::updateMoveNv() {
    // An avatar already at its level still goes through the walk, only shorter, because the steps
    // of showButton hang on its end.
    walkToFrontier(m_shownMapLevel == m_unlockedLevel ? kSettleSeconds : kWalkSeconds);
}

void SelectLevel::updateButton() {
    if (m_nextGate) {
        m_nextGate->play(kGateOpeningMovement);
    }
    walkToFrontier(kWalkSeconds);
}

void SelectLevel::walkToFrontier(float seconds) {
    const Vec2 place = levelPosition(m_unlockedLevel) + Vec2{0, frontierButtonHeight() / 2} + kAvatarOffset;
    // It may still be on its way to the gate.
    m_avatar->stopAllActions();
    m_avatar->run(sequence(moveTo(seconds, place), call([this] { showButton(); })));
}

void SelectLevel::showButton() {
    BubbleDataMgr& player = playerData();
    // From here on the level counts as reached, so the next updateMoveNv uses the short time.
    m_shownMapLevel = m_unlockedLevel;
    player.setShowMapLv(m_unlockedLevel);
    lightFrontierButton();
    addMarker();
    if (!player.getShowStart()) {
        return;
    }
    // The dialog that opens by itself comes once its pictures are there, so that its first frame does not wait.
    whenLevelDialogIsReady([map = WeakPtr<SelectLevel>(this)] {
        // The map may have gone while the pictures loaded; then the pointer is null and nothing
        // opens.
        if (SelectLevel* shown = map.get()) {
            shown->openDialogByItself();
        }
    });
}

void SelectLevel::openDialogByItself() {
    // At the potion level the workshop takes the place of the level dialog for as long as
    // isShowMagic is false.
    if (m_unlockedLevel == kPotionUnlockLevel && !playerData().isShowMagic()) {
        openWorkshop();
    } else {
        showBaoLevel();
    }
}

} // namespace hexpot
