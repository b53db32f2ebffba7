/*
 * Plays one level from a prepared save to its last dialog and sums it up in an Outcome. A Referee
 * sets the clock and the save, enters the level, then alternates between waiting for a turn and
 * letting the player fire until the level is decided. It fills the caller's Outcome as it goes, so
 * a game that throws midway still reports the shots it fired. Whatever goes wrong is collected in
 * one set of faults, and the game is sound when that set stays empty.
 */
#include "autoplay/Game.h"

#include <fstream>
#include <iostream>
#include <set>

#include "data/BubbleDataMgr.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "services/MusicManager.h"

namespace hexpot::autoplay {
namespace {

/// Of game time, for a cutscene or the flight of a boss.
constexpr float kPatienceSeconds = 30;
/// No player needs this many, with any number of continues.
constexpr int kMostTurns = 500;
/// Between two looks for a dialog.
constexpr int kFramesPerLook = 10;

// Indexed by the value of PlayerKind, so the makers must stand in the order of its values.
constexpr std::array kPlayerMakers{makeSkilledPlayer, makeCasualPlayer, makeRandomPlayer};

/// The game seeds its generator with the clock's seconds. No two games share one, and neighbours lie far apart.
unsigned secondOf(const Game& game) {
    constexpr unsigned kScatter = 2'654'435'761;
    constexpr unsigned kSecondsOfADecade = 315'360'000;
    // The product wraps around in unsigned arithmetic, which is well defined, and the remainder
    // keeps the clock within ten years of its usual start.
    return static_cast<unsigned>(game.seed * kLastLevel + game.level) * kScatter % kSecondsOfADecade;
}

/// Takes a game from its first frame to its last dialog.
class Referee {
public:
    Referee(LevelDriver& driver, const Game& game, Outcome& outcome)
        : m_driver(driver),
          m_game(game),
          m_outcome(outcome),
          m_player(kPlayerMakers.at(static_cast<std::size_t>(game.player))(driver, secondOf(game))) {}

    void run() {
        start();
        for (int turn = 0; turn < kMostTurns; ++turn) {
            if (!waitForTurn()) {
                finish();
                return;
            }
            playTurn();
        }
        throw DriverError("the level does not end");
    }

private:
    int queued() const { return static_cast<int>(m_driver.layer().queue().size()); }

    void start() {
        Clock::get().set(DriverOptions().clock + std::chrono::seconds(secondOf(m_game)));
        makeSaveFor(m_game.level);
        if (!m_game.soundJournal.empty()) {
            // The tunes go into the journal too: the map's, then the level's once its opening is over.
            MusicManager::GetInstance()->setMusicSwitch(true);
        }
        if (m_game.source) {
            m_driver.writeLevel(*m_game.source);
        }
        m_driver.enterLevel(m_player->prepare(m_game.level));
        m_driver.waitForPlay();
        // These stand as the result if the opening itself reaches the goal and no shot is fired.
        m_outcome.shotsSpare = queued();
        m_outcome.scoreAtGoal = m_driver.layer().score();
    }

    /// False when the level is decided.
    bool waitForTurn() {
        const WyxGameScene& layer = m_driver.layer();
        const auto isDue = [&] { return layer.canAim() || layer.isGoalReached(); };
        m_driver.waitFor(
            "a turn", [&] { return isDue() || !layer.isPlaying(); }, kPatienceSeconds);
        // The wait above also ends when play stops with no turn due; only then is a continue offer
        // expected. A reached goal counts as due and skips this branch.
        if (!isDue()) {
            waitForDialog<GameRebirth>("the continue offer");
            if (!m_player->playsOn()) {
                return false;
            }
            m_driver.waitFor("play to go on", isDue, kPatienceSeconds);
        }
        return !layer.isGoalReached();
    }

    void playTurn() {
        const WyxGameScene& layer = m_driver.layer();
        // Taken while the ball to be fired is still queued, hence the 1. Extra balls that come
        // later cannot raise the minimum: with 2 queued it falls to 1, and if that shot brings the
        // queue to 6, the next turn offers 5 and 1 stays.
        m_outcome.shotsSpare = std::min(m_outcome.shotsSpare, queued() - 1);
        ++m_outcome.shotsFired;
        m_driver.wait(m_game.thinkSeconds);
        m_player->takeTurn();
        m_driver.waitFor(
            "the shot to land", [&] { return layer.isAtRest() || layer.isGoalReached(); }, kPatienceSeconds);
        // Read before settle() lets the game run on. Each shot overwrites the values, so those of
        // the last one remain.
        m_outcome.shotsLeft = queued();
        m_outcome.scoreAtGoal = layer.score();
        if (!(m_game.stopsAtGoal && layer.isGoalReached())) {
            m_driver.settle();
        }
    }

    void finish() {
        const WyxGameScene& layer = m_driver.layer();
        if (!m_game.stopsAtGoal && layer.isGoalReached()) {
            waitForDialog<WyxGameWin>("the won popup");
        } else if (!m_game.stopsAtGoal) {
            waitForDialog<WyxGameOver>("the failed popup");
        }
        // The only place that sets a result. A game that throws before this line stays Stuck, with
        // no score and no stars.
        m_outcome.result = layer.isGoalReached() ? Result::Won : Result::Lost;
        m_outcome.score = layer.score();
        m_outcome.stars = layer.isGoalReached() ? layer.stars() : 0;
    }

    template <class Wanted>
    void waitForDialog(std::string_view what) {
        // The frame test comes first, so the search for the dialog is skipped in nine frames out
        // of ten.
        m_driver.waitFor(
            what, [this] { return m_driver.frameCount() % kFramesPerLook == 0 && m_driver.find<Wanted>(); },
            kPatienceSeconds);
    }

    LevelDriver& m_driver;
    const Game& m_game;
    Outcome& m_outcome;
    std::unique_ptr<Player> m_player;
};

} // namespace

void makeSaveFor(int level) {
    standAt(level);
    BubbleDataMgr& save = playerData();
    save.setFirstLogin(level == kFirstLevel);
    unlockItemsBefore(level);
    // Their popup would open over a long game.
    save.SetRewardItem(kOnlineRewardsDone);
}

std::string describe(const Game& game) {
    return formatted("level %d, seed %d, ", game.level, game.seed).append(nameOf(game.player));
}

Outcome play(LevelDriver& driver, const Game& game) {
    Outcome outcome;
    std::set<std::string> faults;
    const int firstFrame = driver.frameCount();
    std::ofstream journal;
    if (!game.soundJournal.empty()) {
        journal.open(game.soundJournal);
        driver.journalSounds(&journal);
    }
    try {
        Referee(driver, game, outcome).run();
    } catch (const std::exception& error) {
        faults.insert(formatted("at shot %d: %s", outcome.shotsFired, error.what()));
    }
    if (!game.soundJournal.empty()) {
        // The driver was given a pointer to this local stream, so it must let go before the
        // function returns. The catch above makes sure that a failed game gets here too.
        driver.journalSounds(nullptr);
        // A stream that could not be opened is already in a failed state, so this test reports
        // that as well as a failed write.
        if (!journal.flush()) {
            faults.insert("cannot write " + game.soundJournal);
        }
    }
    outcome.frames = driver.frameCount() - firstFrame;
    const std::vector<std::string> warnings = driver.takeBadContent();
    // The set keeps a warning that came many times as a single fault.
    faults.insert(warnings.begin(), warnings.end());
    // A game that stops at its goal scores no bonus, so its stars mean nothing.
    if (!game.stopsAtGoal && outcome.result == Result::Won && outcome.stars == 0 &&
        game.level <= kLastLevelThatStarsEveryWin) {
        faults.insert(formatted("won with %d points and no star", outcome.score));
    }
    for (const std::string& fault : faults) {
        std::cerr << describe(game) + ": " + fault + '\n';
    }
    outcome.isSound = faults.empty();
    return outcome;
}

} // namespace hexpot::autoplay
