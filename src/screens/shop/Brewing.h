#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "data/GameTypes.h"

// The rules of potion brewing. All state is in the player data, so any number of dialogs may show the same brew.
namespace hexpot {

enum class Potion { Red = 0, Yellow = 1, Blue = 2 };
constexpr std::array<Potion, 3> kPotions{Potion::Red, Potion::Yellow, Potion::Blue};

/// The potion's row in a table that has one for each.
constexpr std::size_t indexOf(Potion potion) {
    return static_cast<std::size_t>(potion);
}

constexpr PotionNumber numberOf(Potion potion) {
    return static_cast<PotionNumber>(indexOf(potion) + 1);
}

struct PotionRecipe {
    int bubbles;
    std::chrono::seconds brewTime;
    int finishNowGold;
};

const PotionRecipe& recipeOf(Potion potion);

int potionsInStock(Potion potion);
/// Takes one from the stock, if there is one.
void consumePotion(Potion potion);
/// The collected bubbles of the potion's colour.
int bubblesFor(Potion potion);
bool hasBubblesFor(Potion potion);

struct Brew {
    Potion potion;
    int secondsLeft;
    /// 0 to 100.
    float percentDone;
};

/// A brew whose time is up still runs, with no time left, until it is completed. Reading it writes nothing.
std::optional<Brew> runningBrew();
bool isBrewing(Potion potion);
/// The potion of the last brew, from its completion until the next brew starts.
std::optional<Potion> finishedPotion();

/// Sets a save that has no start time back to idle.
void restoreBrew();
/// Takes the bubbles and starts the clock. False when a brew runs, the potion is in stock or bubbles are short.
bool startBrew(Potion potion);
/// Credits the running brew once its time is up. Any open dialog may ask; the potion is paid once.
bool completeBrewIfDue();
/// Completes the running brew for its price; a brew that has just ended costs nothing. False when gold is short.
[[nodiscard]] bool finishBrewNow();

} // namespace hexpot
