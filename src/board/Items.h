#pragma once

#include <array>
#include <optional>

#include "board/BallType.h"
#include "data/GameTypes.h"

// How the in-play items and their balls correspond.
namespace hexpot {

constexpr BallType ballOf(ItemTag item) {
    return static_cast<BallType>(static_cast<int>(BallType::Rainbow) + static_cast<int>(item));
}

/// Nothing for a ball that is not an item's.
constexpr std::optional<ItemTag> itemOf(BallType ball) {
    for (const ItemTag item : kItemTags) {
        if (ballOf(item) == ball) {
            return item;
        }
    }
    return std::nullopt;
}

/// What the butterfly elf turns a cell into. On a wheel it brings no lightning, which clears a row.
inline constexpr std::array kElfGifts{BallType::AddThree, BallType::Bomb, BallType::Lightning};
inline constexpr std::array kElfGiftsOnWheel{BallType::AddThree, BallType::Bomb};

/// The gold that it costs to fire an item which is not in stock.
constexpr int firingPrice(ItemTag item) {
    constexpr std::array kPrices{3000, 5000, 5000};
    return kPrices.at(static_cast<std::size_t>(item));
}

} // namespace hexpot
