#pragma once

#include <bitset>
#include <chrono>
#include <functional>
#include <optional>

#include "data/GameTypes.h"
#include "driver/game/LevelDriver.h"

// What the economy's clocks promise however the wall clock is moved: lives, brews, login days and gates.
namespace hexpot::soak {

struct ClockTally {
    long steps = 0;
    long jumps = 0;
    long checks = 0;
    /// Jumps that ended a minute or less before local midnight.
    int midnights = 0;
    int livesBack = 0;
    int brewsFinished = 0;
    int loginGifts = 0;
};

/// A game that shows each of its frames to whoever wants to look.
class WatchedDriver : public LevelDriver {
public:
    using LevelDriver::LevelDriver;

    void showFramesTo(std::function<void()> look) { m_look = std::move(look); }

protected:
    void stepEngine() override {
        LevelDriver::stepEngine();
        if (m_look) {
            m_look();
        }
    }

private:
    std::function<void()> m_look;
};

/// Looks at the game after every step. It knows how the clock was moved, and nothing of the game's own records
/// but what the player could see or what is saved. Each check throws a DriverError that says what does not hold.
class ClockWatch {
public:
    explicit ClockWatch(ClockTally& tally) : m_tally(tally) {}

    /// Takes the game as it is, with nothing known of its past.
    void begin(const Driver& game);
    void noteJump(std::chrono::seconds jump);
    /// Catches what comes and goes within a step: a won level, the lives dialog, a new map, the login dialog.
    void noteFrame(const Driver& game);
    void check(const Driver& game);

private:
    /// How long the clock has run forward in the step: every jump ahead, and the frames.
    double forwardSeconds(const Driver& game) const;
    void checkLives(const Driver& game, double forward);
    void checkBrew(const Driver& game, double forward);
    void checkLoginDays();
    void checkGates();
    void startStep(const Driver& game);
    void fail(const std::string& what);

    ClockTally& m_tally;
    int m_frameAtCheck = 0;
    TimeStamp m_clockAtCheck = 0;
    bool m_stepHasJumps = false;
    double m_jumpedAhead = 0;
    WeakPtr<Node> m_lastMap;
    WeakPtr<Node> m_lastWin;
    WeakPtr<Node> m_lastLoginDialog;
    bool m_stepHasNewMap = false;
    bool m_stepHasWin = false;
    bool m_stepHasLivesDialog = false;

    int m_lives = 0;
    /// Of clock running forward since the life clock was last restarted, as far as the watch can tell.
    double m_sinceLifeClock = 0;

    /// The last brew seen while a dialog showed it.
    struct SeenBrew {
        int potion;
        int secondsLeft;
    };
    std::optional<SeenBrew> m_brew;

    int m_loginState = 0;
    /// The last reset as the latest login dialog found it.
    std::optional<TimeStamp> m_offeredDay;
    /// The day, by its last reset, that the last gift was taken for.
    std::optional<TimeStamp> m_lastGiftDay;

    std::bitset<32> m_openGates;
};

} // namespace hexpot::soak
