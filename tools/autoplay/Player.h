#pragma once

#include <array>
#include <memory>
#include <random>
#include <string_view>

#include "driver/game/LevelDriver.h"

namespace hexpot::autoplay {

enum class PlayerKind { Skilled, Casual, Random };

constexpr std::array<std::string_view, 3> kPlayerNames{"skilled", "casual", "random"};

constexpr std::string_view nameOf(PlayerKind kind) {
    return kPlayerNames.at(static_cast<std::size_t>(kind));
}

/// A player's own luck, apart from the game's. The standard distributions would differ from library to library.
class Dice {
public:
    explicit Dice(unsigned seed) : m_generator(seed) {}

    int below(int count) { return static_cast<int>(m_generator() % static_cast<unsigned>(count)); }
    bool percent(int chance) { return below(100) < chance; }
    /// From `-reach` to `reach`.
    float within(float reach) { return reach * static_cast<float>(below(2 * kSteps + 1) - kSteps) / kSteps; }

private:
    static constexpr int kSteps = 10'000;

    std::mt19937 m_generator;
};

/// Plays one game in the player's stead, by touches alone.
class Player {
public:
    Player(LevelDriver& game, unsigned seed) : m_game(game), m_dice(seed) {}
    virtual ~Player() = default;

    /// Chooses what to take into the level.
    virtual LevelStart prepare(int level) { return {level}; }
    /// Called when a touch would aim. Returns with a ball on its way.
    virtual void takeTurn() = 0;
    /// Answers the continue offer. True when play goes on.
    virtual bool playsOn();

protected:
    /// Does nothing while the settings drawer covers the launcher.
    void swapBalls();

    LevelDriver& m_game;
    Dice m_dice;
};

/// Weighs every place that it can reach, off the walls too, for both of its balls.
std::unique_ptr<Player> makeSkilledPlayer(LevelDriver& game, unsigned seed);
/// Overlooks shots, takes the first good match that it notices, and aims with error.
std::unique_ptr<Player> makeCasualPlayer(LevelDriver& game, unsigned seed);
/// Shoots anywhere, and uses items, boosters, potions, pauses and continues.
std::unique_ptr<Player> makeRandomPlayer(LevelDriver& game, unsigned seed);

} // namespace hexpot::autoplay
