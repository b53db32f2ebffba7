/*
 * Reads both clocks from the system while m_fixed is empty, and from m_fixed afterwards. Setting
 * or advancing fills it from the current readings, and from then on time stands still between
 * calls.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

std::chrono::microseconds systemRunningClock() {
#ifdef CLOCK_BOOTTIME
    // Unlike the steady clock, it goes on while the machine sleeps, as the time that a wait counts does.
    timespec time{};
    if (clock_gettime(CLOCK_BOOTTIME, &time) == 0) {
        return std::chrono::seconds(time.tv_sec) +
               std::chrono::floor<std::chrono::microseconds>(std::chrono::nanoseconds(time.tv_nsec));
    }
#endif
    // Also used when the call above fails.
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::microseconds systemWallClock() {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

} // namespace

std::chrono::microseconds Clock::now() const {
    return m_fixed ? m_fixed->wall : systemWallClock();
}

std::int64_t Clock::seconds() const {
    // Rounds towards the past even before the epoch: half a second before it gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(now()).count();
}

std::chrono::microseconds Clock::running() const {
    return m_fixed ? m_fixed->running : systemRunningClock();
}

void Clock::set(std::chrono::microseconds sinceEpoch) {
    m_fixed = Fixed{sinceEpoch, running()};
}

void Clock::advance(std::chrono::microseconds span) {
    if (span.count() < 0) {
        throw std::invalid_argument("time cannot run backwards; set the wall clock back instead");
    }
    // Both readings are taken before the assignment: from 100 s and 40 s, a span of 5 s gives 105
    // s and 45 s.
    m_fixed = Fixed{now() + span, running() + span};
}

} // namespace engine
