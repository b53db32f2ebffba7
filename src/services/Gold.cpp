/*
 * Checks, spends and adds to the gold kept in the player data.
 */
#include "services/Gold.h"

#include <algorithm>

#include "data/BubbleDataMgr.h"

namespace hexpot {

bool canAfford(int price) {
    return playerData().getGold() >= price;
}

bool payGold(int price) {
    if (!canAfford(price)) {
        return false;
    }
    playerData().setGold(playerData().getGold() - price);
    return true;
}

void earnGold(int amount) {
    const int gold = playerData().getGold();
    // The amount is capped, not the sum, which could overflow: 95 gold with a limit of 100 takes 5
    // of 20.
    playerData().setGold(gold + std::min(amount, BubbleDataMgr::kMostCount - gold));
}

} // namespace hexpot
