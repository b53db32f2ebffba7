#include "data/EconomyClock.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace hexpot {

EconomyClock::EconomyClock(TimeStamp latestSeen)
    : m_startedAt(std::max<std::chrono::microseconds>(Clock::get().now(), std::chrono::seconds(latestSeen))),
      m_runningAtStart(Clock::get().running()) {}

TimeStamp EconomyClock::now() const {
    const std::chrono::microseconds passed = std::max(Clock::get().running() - m_runningAtStart, {});
    return std::chrono::floor<std::chrono::seconds>(m_startedAt + passed).count();
}

} // namespace hexpot
