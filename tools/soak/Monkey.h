#pragma once

#include <map>
#include <string>
#include <string_view>

#include "soak/ClockWatch.h"

// A player who does anything at any moment: touches, second fingers, the back key, videos, the clock, restarts.
namespace hexpot::soak {

/// What one or more monkeys have been through.
struct Tally {
    long frames = 0;
    int audits = 0;
    int waysOut = 0;
    /// How often each screen was opened, by name.
    std::map<std::string_view, int> screens;
    /// How often each widget was touched, by the names of its screen and of itself.
    std::map<std::string, int> widgets;
    ClockTally clocks;
};

struct MonkeyRun {
    /// Chooses the save, from a fresh one to a finished one, and every move. The same seed gives the same run.
    unsigned seed = 1;
    int frames = 0;
    /// Prints each move.
    bool traces = false;
    /// Where to put a picture of the screen on a failure; empty for none.
    std::string failurePicture{};
    /// Moves the clock far more, often to just before midnight, and checks the economy's clocks after every move.
    bool watchesClocks = false;
};

/// Launches a game of its own. Throws a DriverError at the first fault.
void runMonkey(const MonkeyRun& run, Tally& tally);

} // namespace hexpot::soak
