/*
 * Splits a number of seconds into the fields of a clock and prints them: 5405 gives 1, 30 and 5.
 */
#include "services/Countdown.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace hexpot {

Countdown::Countdown(TimeStamp secondsLeft) {
    const std::chrono::hh_mm_ss time(std::chrono::seconds(std::max<TimeStamp>(secondsLeft, 0)));
    // Hours do not wrap at a day: 90000 seconds read 25:00:00.
    hours = static_cast<int>(time.hours().count());
    minutes = static_cast<int>(time.minutes().count());
    seconds = static_cast<int>(time.seconds().count());
}

std::string Countdown::text() const {
    return formatted("%02d:%02d:%02d", hours, minutes, seconds);
}

std::string twoDigits(int value) {
    return formatted("%02d", value);
}

} // namespace hexpot
