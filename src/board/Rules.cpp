/*
 * Answers what the rules ask about ball types, items, pots and tutorial levels. The type checks
 * look in fixed tables, the item functions weigh locks, stock and gold, and the pot functions turn
 * the x of a falling ball into a pot and its points. GetBubbleNum is the one function here that
 * also sets player data.
 */
#include <algorithm>
#include <array>

#include "board/AlgorithmFunc.h"
#include "board/Items.h"
#include "data/BubbleDataMgr.h"
#include "services/Gold.h"

namespace hexpot {
namespace {

using enum BallType;

constexpr std::array kBigBalls{CeilingAnchor, Boss, Anchor, Animal, Gear};
constexpr std::array kLavaProof{Lava, Rainbow, Fire, CeilingAnchor, Boss, Anchor, Lightning, Animal, Bomb, AddThree};
constexpr std::array kPotPoints{100, 500, 1000, 500, 100};
constexpr std::array kTutorialLevels{1, 4, 11, 21};

// One item in stock is enough; gold matters only when there is none.
bool canFire(ItemTag item) {
    return playerData().getItemNumByTag(item) > 0 || canAfford(firingPrice(item));
}

} // namespace

bool AlgorithmFunc::Check_is_big_ball(BallType type) {
    return std::ranges::count(kBigBalls, type) > 0;
}

bool AlgorithmFunc::Check_is_shoot_item(BallType type) {
    return itemOf(type).has_value();
}

bool AlgorithmFunc::Check_is_item(BallType type) {
    return std::ranges::count(kLavaProof, type) > 0;
}

std::vector<ItemTag> AlgorithmFunc::ChooseYD_item_rand_vt() {
    std::vector<ItemTag> items = ChooseYD_item_rand_lock_vt();
    std::erase_if(items, [](ItemTag item) { return !canFire(item); });
    return items;
}

std::vector<ItemTag> AlgorithmFunc::ChooseYD_item_rand_lock_vt() {
    std::vector<ItemTag> items(kItemTags.begin(), kItemTags.end());
    std::erase_if(items, [](ItemTag item) { return !playerData().getItemIsLockByTag(item); });
    return items;
}

// A ball that is no item's needs neither stock nor gold, so the answer is true.
bool AlgorithmFunc::check_noMoneyUseItem(BallType type) {
    const std::optional<ItemTag> item = itemOf(type);
    return !item || canFire(*item);
}

// The first pot whose right edge lies beyond x wins, and an x on an edge belongs to the pot on its
// right. With edges 0, 100, 200, 300, 400, 500, an x of 100 gives pot 1, worth 500 points. Six
// edges are needed, as `at` throws on a missing one.
int AlgorithmFunc::Check_drop_which_pat(const std::vector<float>& edges, float x) {
    for (std::size_t pot = 0; pot < kPotPoints.size(); ++pot) {
        if (x < edges.at(pot + 1)) {
            return static_cast<int>(pot);
        }
    }
    return 0;
}

int AlgorithmFunc::Check_drop_which_pat_score(const std::vector<float>& edges, float x) {
    return kPotPoints.at(Check_drop_which_pat(edges, x));
}

bool AlgorithmFunc::Check_is_guide(int level) {
    return std::ranges::count(kTutorialLevels, level) > 0;
}

// All five counts are returned either way, but only red, yellow and blue are added to the player's
// stock.
BubbleNum AlgorithmFunc::GetBubbleNum(const std::vector<int>& counts, bool collect) {
    const auto of = [&counts](BallType colour) { return counts.at(colourIndex(colour)); };
    const BubbleNum potted{of(Red), of(Yellow), of(Blue), of(Green), of(Violet)};
    BubbleDataMgr& player = playerData();
    if (collect && player.isLockMagic()) {
        player.setRedNumber(player.getRedNumber() + potted.red);
        player.setYellowNumber(player.getYellowNumber() + potted.yellow);
        player.setBlueNumber(player.getBlueNumber() + potted.blue);
    }
    return potted;
}

} // namespace hexpot
