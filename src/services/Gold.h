#pragma once

// The player's purse.
namespace hexpot {

bool canAfford(int price);
/// Takes the price and returns true, or takes nothing when the gold does not cover it.
[[nodiscard]] bool payGold(int price);
void earnGold(int amount);

} // namespace hexpot
