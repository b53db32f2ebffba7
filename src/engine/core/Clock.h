#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Service.h"

namespace engine {

/// The wall clock. It follows the system's until it is set; from then on it moves only when told to.
class Clock : public Service<Clock> {
public:
    /// Time since the epoch.
    std::chrono::microseconds now() const;
    std::int64_t seconds() const;

    void set(std::chrono::microseconds sinceEpoch) { m_fixed = sinceEpoch; }
    void advance(std::chrono::microseconds span) { m_fixed = now() + span; }

private:
    std::optional<std::chrono::microseconds> m_fixed;
};

} // namespace engine
