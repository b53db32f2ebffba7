#pragma once

#include <algorithm>

#include "data/BubbleDataMgr.h"

namespace hexpot {

/// One of the player's saved counts, in a form that a table can hold.
struct Stock {
    int (BubbleDataMgr::*get)() const;
    void (BubbleDataMgr::*set)(int);

    int count() const { return (playerData().*get)(); }
    /// It stops at zero.
    void add(int amount) const { (playerData().*set)(std::max(0, count() + amount)); }
};

constexpr Stock kExtraBallsStock{&BubbleDataMgr::getTenBallNumber, &BubbleDataMgr::setTenBallNumber};
constexpr Stock kLavaStock{&BubbleDataMgr::getLavaNum, &BubbleDataMgr::setLavaNum};
constexpr Stock kSpriteStock{&BubbleDataMgr::getSpriteNumber, &BubbleDataMgr::setSpriteNumber};

} // namespace hexpot
