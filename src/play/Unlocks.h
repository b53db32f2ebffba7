#pragma once

#include <array>
#include <optional>

#include "data/BubbleDataMgr.h"

// Which level hands over which item or booster.
namespace hexpot {

struct Unlock {
    int level;
    bool (BubbleDataMgr::*isGranted)() const;
    void (BubbleDataMgr::*setGranted)(bool);
    /// Of an item ball, with the movement that presents it.
    std::optional<ItemTag> item{};
    const char* movement = nullptr;
};

/// By UnlockTag.
inline constexpr std::array<Unlock, 6> kUnlocks{{
    {10, &BubbleDataMgr::isLockAdd, &BubbleDataMgr::setLockAdd},
    {5, &BubbleDataMgr::isWinLockFire, &BubbleDataMgr::setWinLockFire, ItemTag::Fire, "huoyanqiu"},
    {15, &BubbleDataMgr::isLockLava, &BubbleDataMgr::setLockLava},
    {25, &BubbleDataMgr::isLockSprite, &BubbleDataMgr::setLockSprite},
    {8, &BubbleDataMgr::isWinLockMagic, &BubbleDataMgr::setWinLockMagic, ItemTag::Magic, "mofaqiu"},
    {2, &BubbleDataMgr::isWinLockRain, &BubbleDataMgr::setWinLockRain, ItemTag::Rainbow, "caihongqiu"},
}};

} // namespace hexpot
