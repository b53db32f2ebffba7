#pragma once

#include <chrono>

#include "data/GameTypes.h"

namespace hexpot {

/// The time by which the economy counts its waits: lives, brews, chapter gates and the pause between videos. It is
/// read in whole seconds since the epoch, as the wall clock is, and its stamps are saved as the wall clock's were.
/// While the game runs it moves only as time really passes (the engine's running clock), so no setting of the wall
/// clock under a running game lengthens or shortens a wait. A run starts it from the wall clock, or from the latest
/// time that the runs before it saw when the wall clock now stands earlier. So it never goes back, and every stamp
/// taken from it lies in its past.
class EconomyClock {
public:
    /// Starts a run; `latestSeen` is 0 when no run has been before.
    explicit EconomyClock(TimeStamp latestSeen);

    TimeStamp now() const;

private:
    std::chrono::microseconds m_startedAt;
    /// The engine's running clock when this run started.
    std::chrono::microseconds m_runningAtStart;
};

} // namespace hexpot
