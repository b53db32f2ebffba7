/*
 * Fixes a starting time once, then adds what the engine's running clock has counted since, so the
 * wall clock is read only at construction.
 */
#include "data/EconomyClock.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace hexpot {
namespace {

std::chrono::microseconds startOf(std::initializer_list<TimeStamp> saved) {
    const std::chrono::microseconds wall = Clock::get().now();
    const TimeStamp wallSeconds = std::chrono::floor<std::chrono::seconds>(wall).count();
    std::chrono::microseconds start = wall;
    for (const TimeStamp time : saved) {
        // With the wall at 1000000, a saved 1003600 becomes the start, while 2000000 lies beyond
        // the limit of 1604800 and is passed over.
        if (EconomyClock::isBelievable(time, wallSeconds)) {
            start = std::max<std::chrono::microseconds>(start, std::chrono::seconds(time));
        }
    }
    return start;
}

} // namespace

EconomyClock::EconomyClock(std::initializer_list<TimeStamp> saved)
    : m_startedAt(startOf(saved)), m_runningAtStart(Clock::get().running()) {}

TimeStamp EconomyClock::now() const {
    // Clamping at zero keeps now() from falling below start().
    const std::chrono::microseconds passed = std::max(Clock::get().running() - m_runningAtStart, {});
    return std::chrono::floor<std::chrono::seconds>(m_startedAt + passed).count();
}

TimeStamp EconomyClock::start() const {
    return std::chrono::floor<std::chrono::seconds>(m_startedAt).count();
}

} // namespace hexpot
