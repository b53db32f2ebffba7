#pragma once

#include <bitset>
#include <chrono>
#include <functional>
#include <optional>

#include "data/GameTypes.h"
#include "driver/game/LevelDriver.h"
#include "screens/shop/Brewing.h"

// What the economy's waits promise however the wall clock is set: lives, brews, gates and the online gift count the
// time that really passes, and login days follow the calendar.
namespace hexpot::soak {

struct ClockTally {
    long steps = 0;
    long frames = 0;
    /// Of the wall clock alone, either way.
    long jumps = 0;
    /// Of time passing with no frames, as on a machine that sleeps.
    long passings = 0;
    long checks = 0;
    /// Jumps that ended a minute or less before local midnight, or before a change of the zone's offset.
    int midnights = 0;
    int zoneChanges = 0;
    int livesBack = 0;
    int brewsFinished = 0;
    int gatesOpened = 0;
    int onlineGifts = 0;
    int loginGifts = 0;
    int restarts = 0;
    /// Of those, the ones that found the last time seen further ahead of the wall clock than is believed.
    int restartsPastBelief = 0;
};

/// A game that shows each of its frames, and what each touch has done before the next, to whoever wants to look.
class WatchedDriver : public LevelDriver {
public:
    using LevelDriver::LevelDriver;

    void showFramesTo(std::function<void()> look) { m_lookAtFrame = std::move(look); }
    void showTouchesTo(std::function<void()> look) { m_lookAtTouch = std::move(look); }

protected:
    void stepEngine() override {
        LevelDriver::stepEngine();
        if (m_lookAtFrame) {
            m_lookAtFrame();
        }
    }
    void deliver(const std::function<void(Input&)>& event) override {
        LevelDriver::deliver(event);
        if (m_lookAtTouch) {
            m_lookAtTouch();
        }
    }

private:
    std::function<void()> m_lookAtFrame;
    std::function<void()> m_lookAtTouch;
};

/// Follows the waits frame by frame against its own count of the economy's time: the time that really passed in a
/// run, and between runs the wall clock's lead over the latest time seen. It knows how the clocks were moved, and
/// nothing of the game's own records but what the player could see or what is saved. Each check throws a
/// DriverError that says what does not hold.
class ClockWatch {
public:
    explicit ClockWatch(ClockTally& tally) : m_tally(tally) {}

    /// Takes the game as it is just after its launch, with nothing known of its past but what is saved.
    void begin(const Driver& game);
    /// The wall clock alone has moved.
    void noteJump(std::chrono::seconds jump);
    /// Time has passed with no frames.
    void notePassing(std::chrono::seconds span);
    /// The game is about to end and start again.
    void noteRestart(const Driver& game);
    /// The player has cut the online wait short by a means of the soak's own.
    void noteOnlineCheat() { m_onlineCheated = true; }
    /// After every frame: follows the waits.
    void noteFrame(const Driver& game);
    /// After every touch, which takes no time: what it did belongs to the moment between two frames.
    void noteTouch(const Driver& game);
    /// After every move.
    void check(const Driver& game);

private:
    /// The bounds of the moment at which something was seen to happen: the frame before and this one.
    struct Moment {
        double earliest;
        double latest;
    };

    Moment thisFrame() const { return {m_economyAtLastFrame, m_economy}; }
    void followLives(const Driver& game);
    void followBrew(const Driver& game);
    void followGates(const Driver& game);
    void followOnlineGift();
    void noteScreens(const Driver& game, bool isNewFrame);
    void follow(const Driver& game);
    void checkBrewLabels(const Driver& game);
    void checkLoginDays();
    void checkGatesStayOpen();
    void startStep(const Driver& game);
    void fail(const std::string& what) const;

    ClockTally& m_tally;
    bool m_begun = false;
    /// The economy's time as the game should count it, in seconds since the epoch.
    double m_economy = 0;
    double m_economyAtLastFrame = 0;
    int m_framesSincePassing = 0;
    int m_frameAtCheck = 0;
    TimeStamp m_calendarAtCheck = 0;
    /// Since the last check, or since a screen that is still waiting to run was set up.
    bool m_stepHasJumps = false;
    /// Since when the map has run in the foreground, so that its ticks have come round.
    std::optional<double> m_mapRunsSince;
    int m_gold = 0;

    WeakPtr<Node> m_lastMap;
    WeakPtr<Node> m_lastLoginDialog;
    bool m_stepHasNewMap = false;
    /// In this frame or the one before.
    bool m_frameHasWin = false;
    bool m_frameHasLivesDialog = false;
    bool m_winIsUp = false;
    bool m_livesDialogIsUp = false;

    int m_lives = 0;
    std::optional<Moment> m_lifeClock;

    struct SeenBrew {
        Potion potion;
        Moment start;
    };
    std::optional<SeenBrew> m_brew;
    int m_framesWithBrewShown = 0;

    int m_unlockedLevel = 0;
    std::optional<Moment> m_gateWait;
    std::bitset<32> m_openGates;

    int m_onlineReward = 0;
    float m_onlineCountdown = 0;
    TimeStamp m_dailyReset = 0;
    /// The earliest economy time at which the running online countdown may end.
    double m_onlineDue = 0;
    bool m_onlineCheated = false;

    int m_loginState = 0;
    /// The last reset of the login days seen.
    TimeStamp m_loginReset = 0;
    /// The last reset as the latest login dialog found it.
    std::optional<TimeStamp> m_offeredDay;
    /// The day, by its last reset, that the last gift was taken for.
    std::optional<TimeStamp> m_lastGiftDay;
};

} // namespace hexpot::soak
