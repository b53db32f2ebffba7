/*
 * Turns a fresh save into a made-up player's: the seed picks a stage of the game, and the dice
 * draw the details within it. Progress has to be made before the pockets are filled, because the
 * level reached then decides which items are unlocked. Both entry points write straight into the
 * shared player data and end by describing it. The draws come from one stream of dice, so adding
 * or reordering one changes what the same seed gives afterwards.
 */
#include "soak/Saves.h"

#include "data/BubbleDataMgr.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Log.h"

namespace hexpot::soak {
namespace {

using autoplay::Dice;

// Count is the divisor for the seed: with seven stages before it, seed 8 gives 8 % 7 = 1, Early. A
// new stage goes before Count and needs its case in makeProgress, or it falls to the default and
// counts as finished.
enum class Stage { Fresh, Early, AtGate, Middle, BeforeWorkshop, Late, Finished, Count };

/// The levels before it hand out the items and the boosters.
constexpr int kFullyEquippedLevel = 26;
constexpr std::array kPurses{0, 900, 7000, 100'000};
constexpr int kMostBubbles = 400;

// Both ends are included: 200 to 400 draws from 201 values and adds 200.
int between(Dice& dice, int least, int most) {
    return least + dice.below(most - least + 1);
}

void makeProgress(Stage stage, Dice& dice) {
    switch (stage) {
    case Stage::Early:
        return standAt(between(dice, kFirstLevel + 1, kFullyEquippedLevel));
    case Stage::AtGate:
        return winUpTo(kGateLevels.at(dice.below(kGateLevels.size())));
    case Stage::Middle:
        return standAt(between(dice, kFullyEquippedLevel, kLastLevel / 2));
    case Stage::BeforeWorkshop:
        return standAt(kPotionUnlockLevel - 1);
    case Stage::Late:
        return standAt(between(dice, kLastLevel / 2, kLastLevel));
    default:
        standAt(kLastLevel);
        // Late can draw the last level too; the stars on it are what sets Finished apart.
        return playerData().setLvStar(kLastLevel, kMaxStars);
    }
}

void fillPockets(Dice& dice, int leastBubbles = 0) {
    BubbleDataMgr& player = playerData();
    player.setGold(kPurses.at(dice.below(kPurses.size())));
    player.setLife(between(dice, 0, player.getMaxPower()));
    player.setLastTime(BubbleDataMgr::getCurrentTime());
    player.setStartGame(true);
    for (const auto set :
         {&BubbleDataMgr::setRedNumber, &BubbleDataMgr::setYellowNumber, &BubbleDataMgr::setBlueNumber}) {
        (player.*set)(between(dice, leastBubbles, kMostBubbles));
    }
    for (const auto set :
         {&BubbleDataMgr::setMagic1, &BubbleDataMgr::setMagic2, &BubbleDataMgr::setMagic3,
          &BubbleDataMgr::setTenBallNumber, &BubbleDataMgr::setLavaNum, &BubbleDataMgr::setSpriteNumber}) {
        (player.*set)(dice.below(2));
    }
    unlockItemsBefore(player.getLvLock());
}

std::string describeSave() {
    const BubbleDataMgr& player = playerData();
    return formatted("level %d, %d gold, %d lives", player.getLvLock(), player.getGold(), player.getLife());
}

} // namespace

std::string makeUpSave(unsigned seed, Dice& dice) {
    const auto stage = static_cast<Stage>(seed % static_cast<unsigned>(Stage::Count));
    if (stage != Stage::Fresh) {
        playerData().setFirstLogin(false);
        makeProgress(stage, dice);
        fillPockets(dice);
    }
    return describeSave();
}

std::string makeUpClockSave(unsigned seed, Dice& dice) {
    // Late stands twice, so it gets two seeds in five.
    constexpr std::array kStages{Stage::Late, Stage::AtGate, Stage::Finished, Stage::Early, Stage::Late};
    constexpr int kLongestLifeWait = 2 * 3600;
    BubbleDataMgr& player = playerData();
    player.setFirstLogin(false);
    makeProgress(kStages.at(seed % kStages.size()), dice);
    fillPockets(dice, kMostBubbles / 2);
    // Has to follow fillPockets, which sets the last time to now and would undo this shift of up
    // to 7199 seconds.
    player.setLastTime(BubbleDataMgr::getCurrentTime() - dice.below(kLongestLifeWait));
    return describeSave();
}

} // namespace hexpot::soak
