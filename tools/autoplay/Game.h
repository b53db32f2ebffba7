#pragma once

#include <string>

#include "autoplay/Player.h"
#include "notation/Level.h"

namespace hexpot::autoplay {

/// One level, to be played once. The same values give the same game.
struct Game {
    int level = kFirstLevel;
    int seed = 1;
    PlayerKind player = PlayerKind::Skilled;
    /// Played in place of the baked level.
    const notation::Level* source = nullptr;
    /// Leaves out the bonus shots and the ending, so the score means nothing.
    bool stopsAtGoal = false;
    /// Where the game's requests for sounds are written, with music switched on; none when empty.
    std::string soundJournal{};
    /// Waited before each shot, as a player takes time to aim.
    float thinkSeconds = 0;
};

enum class Result { Won, Lost, Stuck };

/// On the first levels, where a new player learns what a star is, any win earns at least one: a won popup with three
/// empty stars reads as a failure.
constexpr int kLastLevelThatStarsEveryWin = 12;

/// Plain data, because it crosses from one process to another.
struct Outcome {
    Result result = Result::Stuck;
    int shotsFired = 0;
    /// When the goal was reached.
    int shotsLeft = 0;
    /// How many fewer it could have begun with. Less than `shotsLeft` when extra balls came late.
    int shotsSpare = 0;
    int score = 0;
    /// When the goal was reached, before the bonus shots: what a win on the last ball would have scored, or a little
    /// less, since the balls of the last shot may still be falling into the pots.
    int scoreAtGoal = 0;
    int stars = 0;
    int frames = 0;
    /// False after a stuck game, a failed audit, a warning or a crash.
    bool isSound = false;
};

struct Record {
    Game game;
    Outcome outcome;

    bool isWon() const { return outcome.result == Result::Won; }
};

/// A save on which the level is the next to play, with what a player who got there has.
void makeSaveFor(int level);

/// "level 7, seed 3, casual".
std::string describe(const Game& game);

/// Plays on a freshly launched game. Says on stderr what was not sound.
Outcome play(LevelDriver& driver, const Game& game);

} // namespace hexpot::autoplay
