#pragma once

#include <chrono>
#include <initializer_list>

#include "data/GameTypes.h"

namespace hexpot {

/// The time by which the economy counts its waits: lives, brews, chapter gates and the pause between videos. It is
/// read in whole seconds since the epoch, as the wall clock is, and its stamps are saved as the wall clock's were.
/// While the game runs it moves only as time really passes (the engine's running clock), so no setting of the wall
/// clock under a running game lengthens or shortens a wait. A run starts it from the wall clock, or from the latest
/// time that the runs before it saw when the wall clock now stands earlier. So it never goes back, and every stamp
/// taken from it lies in its past.
///
/// A saved time ahead of the wall clock is a wall clock set back since it was saved, and is believed only as far as
/// such a setting is believable (`kMostSetBack`). A time further ahead is damage, or a clock set back so far that
/// honouring it would count no time between runs for as long: the run starts from the wall clock, as if the time
/// had never been saved.
class EconomyClock {
public:
    /// How far a saved time may lie ahead of the wall clock and still be believed, in seconds: a week.
    static constexpr TimeStamp kMostSetBack = 7 * 24 * 3600;

    /// Whether a time saved by an earlier run can be believed with the wall clock at `wall`.
    static constexpr bool isBelievable(TimeStamp saved, TimeStamp wall) { return saved <= wall + kMostSetBack; }

    /// Starts a run from the times that the runs before it saved (0 for none).
    explicit EconomyClock(std::initializer_list<TimeStamp> saved);

    TimeStamp now() const;
    /// Where this run started: no stamp that is to be believed lies later.
    TimeStamp start() const;

private:
    std::chrono::microseconds m_startedAt;
    /// The engine's running clock when this run started.
    std::chrono::microseconds m_runningAtStart;
};

} // namespace hexpot
