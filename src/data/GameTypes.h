#pragma once

#include <array>
#include <cstdint>

#include "data/Prelude.h"

// The small value types and constants that every screen shares.
namespace hexpot {

/// Whole seconds since the epoch. A saved stamp of 0 has never been set.
using TimeStamp = std::int64_t;

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 200;
constexpr int kMaxStars = 3;
constexpr int kPotionUnlockLevel = 35;
constexpr int kLoginDays = 7;

/// The levels behind the chapter gates. Gate k, counted from 1, stands before element k - 1.
constexpr std::array<int, 10> kGateLevels{13, 39, 61, 79, 100, 113, 134, 152, 172, 186};

// What BubbleDataMgr::GetRewardItem holds besides the online rewards 1 to 4.
constexpr int kOnlineRewardUnset = -1;
constexpr int kFirstOnlineReward = 1;
constexpr int kOnlineRewardsDone = 5;

/// A level's goal: clear the top row, free the animals, strip the wheel, or defeat the bosses.
enum class LevelMode { Classic = 0, Save = 1, Wheel = 2, Hit = 3 };

/// The items that can be loaded into the launcher during play.
enum class ItemTag { Rainbow = 0, Fire = 1, Magic = 2 };
constexpr std::array<ItemTag, 3> kItemTags{ItemTag::Rainbow, ItemTag::Fire, ItemTag::Magic};

/// The potion taken into a level. The workshop counts the same potions from 0.
enum class PotionNumber { None = 0, Red = 1, Yellow = 2, Blue = 3 };

/// What a rewarded video pays when it closes.
enum class VideoType { None = 0, Gold = 1, Life = 2, RainbowBall = 3, FireBall = 4, MagicBall = 5, Continue = 6 };

constexpr VideoType videoTypeFor(ItemTag item) {
    return static_cast<VideoType>(static_cast<int>(VideoType::RainbowBall) + static_cast<int>(item));
}

/// What the reward popup shows.
enum class RewardPopupKind { AddBall = 1, Fire = 2, Lava = 3, Sprite = 4, Rainbow = 5, Magic = 6, Gold = 7 };

/// How many bubbles of each colour fell into the pots during a level.
struct BubbleNum {
    int red = 0;
    int yellow = 0;
    int blue = 0;
    int green = 0;
    int violet = 0;

    bool operator==(const BubbleNum&) const = default;
};

} // namespace hexpot
