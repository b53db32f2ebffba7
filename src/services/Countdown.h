#pragma once

#include <string>

#include "data/GameTypes.h"

namespace hexpot {

/// A waiting time as a clock shows it.
struct Countdown {
    /// A time that has run out reads as 0.
    explicit Countdown(TimeStamp secondsLeft);

    /// "01:30:05".
    std::string text() const;

    int hours;
    int minutes;
    int seconds;
};

/// One field of a clock: "05".
std::string twoDigits(int value);

} // namespace hexpot
