#pragma once

#include <chrono>

namespace engine {

/// Turns real time into fixed steps, so that the game runs equally fast on every monitor.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// After a longer stall the rest of the time is lost, and the game does not race to make it up.
    static constexpr int kMostStepsPerFrame = 5;

    /// How many steps of the interval are due now that more time has passed.
    int stepsDue(Seconds elapsed, Seconds interval);
    Seconds untilNextStep(Seconds interval) const { return interval - m_owed; }

private:
    Seconds m_owed{0};
};

} // namespace engine
