#include <algorithm>

#include "data/BubbleDataMgr.h"
#include "engine/core/Log.h"
#include "screens/map/AndroidLockLvl.h"
#include "screens/map/Gates.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/World.h"
#include "services/Effects.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr int kGateCount = kGateLevels.size();

/// The index of the gate that the player will come to next; kGateCount when all are behind.
int nextGateIndex(int unlockedLevel) {
    const int index = static_cast<int>(std::ranges::lower_bound(kGateLevels, unlockedLevel) - kGateLevels.begin());
    return index < kGateCount && playerData().getLockFlag(index + 1) ? index + 1 : index;
}

} // namespace

void SelectLevel::LockGuan() {
    const int next = nextGateIndex(m_unlockedLevel);
    for (int index = 0; index < kGateCount; ++index) {
        Widget* button = gateButton(index + 1);
        button->setTag(kGateTagBase + index);
        button->setVisible(index >= next);
        bindButton(button, [this, index] { touchBtnLockLevel(index); });
        if (index == next) {
            // The armature is what shows; the button under it still takes the touches.
            button->setOpacity(0);
            m_nextGate = addArmature(m_world, ArmatureFile{"guanzi", "Particle/Level_guanzi/guanzi.ExportJson"},
                                     kMapMovement, button->position(), WorldZ::kButton);
        }
    }
}

Widget* SelectLevel::gateButton(int gate) const {
    return m_layout->widget(formatted("Button_difficulty%d", gate));
}

void SelectLevel::Show_lock() {
    if (const std::optional<int> gate = closedGateBefore(m_unlockedLevel)) {
        showGuanZi(*gate - 1, GateOpener::Arrival);
        playerData().setLockShowFlag(*gate);
        playerData().setShowFlag();
    }
}

void SelectLevel::showGuanZi(int gateIndex, GateOpener opener) {
    const int gate = gateIndex + 1;
    const bool isWanted = opener == GateOpener::Touch || !playerData().getLockShowFlag(gate);
    if (isWanted && closedGateBefore(m_unlockedLevel) == gate && !openDialog<AndroidLockLvl>()) {
        addChild(AndroidLockLvl::CreateJar(gate));
    }
}

void SelectLevel::touchBtnLockLevel(int gateIndex) {
    // A gate whose time ran out during this visit still looks shut, and the avatar still waits at it.
    const bool hasOpenedUnseen = kGateLevels[gateIndex] == m_unlockedLevel && !closedGateBefore(m_unlockedLevel) &&
                                 m_shownMapLevel < m_unlockedLevel && !m_avatar->hasActions();
    if (hasOpenedUnseen) {
        updateButton();
    } else {
        showGuanZi(gateIndex, GateOpener::Touch);
    }
}

} // namespace hexpot
