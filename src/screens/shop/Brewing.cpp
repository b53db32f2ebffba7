/*
 * Derives the state of a brew from three values in the player data: the state, the start time and
 * the potion. No timer runs here: progress is worked out from the clock at each call, and an ended
 * brew is credited only when completeBrewIfDue or finishBrewNow is called. The potion's index
 * picks its recipe and its stocks, so one set of functions serves all three.
 */
#include "screens/shop/Brewing.h"

#include <algorithm>

#include "data/BubbleDataMgr.h"
#include "screens/shop/Stock.h"
#include "services/Gold.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;

/// The pictures of the workshop and of the recipe dialog state these numbers.
constexpr std::array<PotionRecipe, kPotions.size()> kRecipes{
    {{80, 30min, 2000}, {160, 60min, 3000}, {200, 90min, 4000}}};

// These numbers are written to the player data, so changing them would alter the meaning of
// existing saves.
enum class MagicState { Idle = 0, Brewing = 1, Finished = 2 };

// The rows follow the order of Potion, since indexOf picks them; the same holds for the recipes
// and the potion stocks.
constexpr std::array<Stock, kPotions.size()> kBubbleStocks{{
    {&BubbleDataMgr::getRedNumber, &BubbleDataMgr::setRedNumber},
    {&BubbleDataMgr::getYellowNumber, &BubbleDataMgr::setYellowNumber},
    {&BubbleDataMgr::getBlueNumber, &BubbleDataMgr::setBlueNumber},
}};

constexpr std::array<Stock, kPotions.size()> kPotionStocks{{
    {&BubbleDataMgr::getMagic1, &BubbleDataMgr::setMagic1},
    {&BubbleDataMgr::getMagic2, &BubbleDataMgr::setMagic2},
    {&BubbleDataMgr::getMagic3, &BubbleDataMgr::setMagic3},
}};

void saveState(MagicState state) {
    playerData().setMagicState(static_cast<int>(state));
}

/// A save with no start time or no potion has never brewed, whatever its state says.
std::optional<Potion> potionIn(MagicState state) {
    const BubbleDataMgr& player = playerData();
    if (player.getMagicState() != static_cast<int>(state) || player.getStartMagic() == 0 || player.getItemMagic() < 0) {
        return std::nullopt;
    }
    return static_cast<Potion>(player.getItemMagic());
}

// Leaving the Brewing state makes runningBrew return nothing, which keeps a second caller from
// crediting the same brew.
void completeBrew(Potion potion) {
    kPotionStocks[indexOf(potion)].add(1);
    saveState(MagicState::Finished);
}

} // namespace

const PotionRecipe& recipeOf(Potion potion) {
    return kRecipes[indexOf(potion)];
}

int potionsInStock(Potion potion) {
    return kPotionStocks[indexOf(potion)].count();
}

void consumePotion(Potion potion) {
    kPotionStocks[indexOf(potion)].add(-1);
}

int bubblesFor(Potion potion) {
    return kBubbleStocks[indexOf(potion)].count();
}

bool hasBubblesFor(Potion potion) {
    return bubblesFor(potion) >= recipeOf(potion).bubbles;
}

std::optional<Brew> runningBrew() {
    const std::optional<Potion> potion = potionIn(MagicState::Brewing);
    if (!potion) {
        return std::nullopt;
    }
    const TimeStamp duration = recipeOf(*potion).brewTime.count();
    // The economy's time never goes back past a stamp taken from it; only a damaged save can start a brew later.
    const TimeStamp done =
        std::clamp<TimeStamp>(BubbleDataMgr::getCurrentTime() - playerData().getStartMagic(), 0, duration);
    // A red brew lasts 1800 seconds, so 450 seconds after its start this gives 1350 left and 25
    // percent. Any time past the end is clamped to 0 left and 100 percent.
    return Brew{*potion, static_cast<int>(duration - done),
                100 * static_cast<float>(done) / static_cast<float>(duration)};
}

bool isBrewing(Potion potion) {
    // An empty optional never equals a potion, so this is false when nothing brews.
    return potionIn(MagicState::Brewing) == potion;
}

std::optional<Potion> finishedPotion() {
    return potionIn(MagicState::Finished);
}

void restoreBrew() {
    if (playerData().getStartMagic() == 0) {
        saveState(MagicState::Idle);
    }
}

bool startBrew(Potion potion) {
    // A brew that is due but not yet credited still counts as running, so it must be completed
    // before another can start.
    if (runningBrew() || potionsInStock(potion) > 0 || !hasBubblesFor(potion)) {
        return false;
    }
    playerData().setStartMagic(BubbleDataMgr::getCurrentTime());
    playerData().setItemMagic(static_cast<int>(potion));
    saveState(MagicState::Brewing);
    kBubbleStocks[indexOf(potion)].add(-recipeOf(potion).bubbles);
    return true;
}

bool completeBrewIfDue() {
    const std::optional<Brew> brew = runningBrew();
    if (!brew || brew->secondsLeft > 0) {
        return false;
    }
    completeBrew(brew->potion);
    return true;
}

bool finishBrewNow() {
    // A brew that is already due is credited first, free of charge. The brew found next therefore
    // still has time left and must be paid for; if none is found, the result is true and no gold
    // is taken.
    completeBrewIfDue();
    if (const std::optional<Brew> brew = runningBrew()) {
        if (!payGold(recipeOf(brew->potion).finishNowGold)) {
            // Nothing has been changed at this point, so the brew simply goes on.
            return false;
        }
        completeBrew(brew->potion);
    }
    return true;
}

} // namespace hexpot
