#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Service.h"

namespace engine {

/// Two clocks: the wall clock, which its owner or a network time correction may set at any moment, and the running
/// clock, which counts the time that really passes (a suspended machine too, where the system counts it) and is
/// never set. They follow the system's until one is set or moved; from then on both move only when told to.
class Clock : public Service<Clock> {
public:
    /// The wall clock: time since the epoch.
    std::chrono::microseconds now() const;
    std::int64_t seconds() const;
    /// The running clock, from an origin of its own: only its differences mean anything.
    std::chrono::microseconds running() const;

    /// Sets the wall clock, as its owner does; the running clock stays where it is.
    void set(std::chrono::microseconds sinceEpoch);
    /// Moves the wall clock on, or back, by the span; the running clock stays where it is.
    void move(std::chrono::microseconds span) { set(now() + span); }
    /// Time passes: both clocks move on by the span, which must not be negative.
    void advance(std::chrono::microseconds span);
    /// Time passes until the wall clock reads the time, which must not lie before it.
    void advanceTo(std::chrono::microseconds sinceEpoch) { advance(sinceEpoch - now()); }

private:
    struct Fixed {
        std::chrono::microseconds wall;
        std::chrono::microseconds running;
    };
    std::optional<Fixed> m_fixed;
};

} // namespace engine
