/*
 * Answers which gate stands before a level and whether it is still shut, and opens it by setting
 * its flag in the player's data.
 */
#include "screens/map/Gates.h"

#include <algorithm>

#include "data/BubbleDataMgr.h"

namespace hexpot {

std::optional<int> gateBefore(int level) {
    const auto found = std::ranges::find(kGateLevels, level);
    if (found == kGateLevels.end()) {
        return std::nullopt;
    }
    // Counted from 1: the first entry of kGateLevels gives gate 1.
    return static_cast<int>(found - kGateLevels.begin()) + 1;
}

std::optional<int> closedGateBefore(int level) {
    const std::optional<int> gate = gateBefore(level);
    return gate && !playerData().getLockFlag(*gate) ? gate : std::nullopt;
}

void openGate(int gate) {
    playerData().setLockFlag(gate);
    playerData().starLockTime(BubbleDataMgr::getCurrentTime());
}

void openGateIfDue() {
    const std::optional<int> gate = closedGateBefore(playerData().getLvLock());
    const TimeStamp start = playerData().getLockTime();
    // A start of 0 means that no wait is running; without the test it would count as long over.
    if (gate && start != 0 && BubbleDataMgr::getCurrentTime() - start >= kGateWaitSeconds) {
        openGate(*gate);
    }
}

} // namespace hexpot
