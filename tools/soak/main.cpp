// hexpot-soak: long runs of the whole game, by touches and without a window.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "engine/core/Log.h"
#include "soak/Campaign.h"
#include "soak/Monkey.h"
#include "soak/Screens.h"

namespace hexpot::soak {
namespace {

// The first run is the pattern for the others, which differ from it only in their seed. The
// defaults come to 50 runs of 20,000 frames, a million in all.
struct MonkeyOptions {
    MonkeyRun first{.frames = 20'000};
    unsigned runs = 50;
    bool demandsAllScreens = false;
};

/// Returns how many screens were never reached.
int report(const Tally& tally) {
    std::cout << formatted("%ld frames, %d board audits, %d ways back to the map, %zu different widgets touched\n",
                           tally.frames, tally.audits, tally.waysOut, tally.widgets.size());
    int unreached = 0;
    // Goes by the table of screens rather than the tally, so that a screen nobody opened still
    // gets its line, with a zero.
    for (const ScreenKind& kind : screenKinds()) {
        const int count = tally.screens.contains(kind.name) ? tally.screens.at(kind.name) : 0;
        std::cout << formatted("%7d ", count) << kind.name << '\n';
        unreached += count == 0 ? 1 : 0;
    }
    return unreached;
}

bool runMonkeys(const MonkeyOptions& options) {
    Tally tally;
    bool isSound = true;
    // Comparing the distance from the first seed, not the seed itself, keeps the number of runs
    // right when the seed wraps: from 4294967295, three runs take that seed, 0 and 1.
    for (MonkeyRun run = options.first; run.seed - options.first.seed < options.runs; ++run.seed) {
        try {
            runMonkey(run, tally);
        } catch (const DriverError& error) {
            // One failed run does not stop the rest, and what it had added to the shared tally
            // stays in the report.
            std::cerr << error.what() << '\n';
            isSound = false;
        }
    }
    // Called before the verdict, so the table is printed even when a run has failed.
    const int unreached = report(tally);
    return isSound && (unreached == 0 || !options.demandsAllScreens);
}

// With 20 runs and four zones, each zone gets five runs. In these strings the sign counts
// westwards: EAST-9 is nine hours ahead of UTC, WEST+3:30 three and a half behind.
struct ClockOptions {
    MonkeyRun first{.frames = 20'000, .watchesClocks = true};
    unsigned runs = 20;
    /// Runs take them in turn: two with fixed offsets, and two with rules for daylight saving, north and south.
    std::vector<std::string> zones{"EAST-9", "WEST+3:30", "NST+3:30NDT,M3.2.0,M11.1.0", "AEST-10AEDT,M10.1.0,M4.1.0/3"};
};

bool watchClocks(const ClockOptions& options) {
    Tally tally;
    int findings = 0;
    for (MonkeyRun run = options.first; run.seed - options.first.seed < options.runs; ++run.seed) {
        // The zone follows from the place in the series, not from the seed. Starting at seed 1,
        // seed 6 is at place 5 and gets 5 % 4 = 1, the second zone; started alone with --seed 6 it
        // would get the first. To repeat a finding, pass the zone printed with it to --zones as
        // well.
        const std::string& zone = options.zones.at((run.seed - options.first.seed) % options.zones.size());
        // The zone belongs to the whole process, so it is set before the run launches its game,
        // and tzset makes the C library take it up.
        setenv("TZ", zone.c_str(), 1);
        tzset();
        try {
            runMonkey(run, tally);
        } catch (const DriverError& error) {
            std::cerr << "TZ=" << zone << ", " << error.what() << '\n';
            // A run ends at its first fault, so this counts failed runs.
            ++findings;
        }
    }
    const ClockTally& clocks = tally.clocks;
    std::cout << formatted(
        "%u runs, %ld frames, %ld steps, %ld jumps of the wall clock (%d to just before midnight, %d before a change "
        "of the zone's offset), %ld passings of time, %d restarts (%d past a believable setting of the clock), %ld "
        "checks, %d findings\n",
        options.runs, tally.frames, clocks.steps, clocks.jumps, clocks.midnights, clocks.zoneChanges, clocks.passings,
        clocks.restarts, clocks.restartsPastBelief, clocks.checks, findings);
    // Shows whether the runs got to what the clocks govern. A zero here is worth a look but does
    // not fail the command.
    std::cout << formatted(
        "%d lives came back, %d brews finished, %d gates opened, %d online gifts and %d login gifts taken\n",
        clocks.livesBack, clocks.brewsFinished, clocks.gatesOpened, clocks.onlineGifts, clocks.loginGifts);
    return findings == 0;
}

bool run(int argc, char** argv) {
    CLI::App commandLine("Long runs of the whole game, by touches and without a window.", "hexpot-soak");
    // Has to come before the subcommands are added, since they inherit these defaults when they
    // are created; the help then shows each option's initial value.
    commandLine.require_subcommand(1)->option_defaults()->always_capture_default();

    // The options are bound by reference and filled in by the parse, so these variables have to
    // live until it is done.
    MonkeyOptions options;
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Random input over all screens, from all kinds of save");
    monkey->add_option("--seed", options.first.seed, "The seed of the first run");
    monkey->add_option("--runs", options.runs, "How many runs, each with the next seed");
    monkey->add_option("--frames", options.first.frames, "The length of a run");
    monkey->add_flag("--all-screens", options.demandsAllScreens, "Fail unless every screen and dialog is reached");
    monkey->add_flag("--trace", options.first.traces, "Print every move");
    monkey->add_option("--picture", options.first.failurePicture, "A PNG file for the screen on a failure");

    ClockOptions clockOptions;
    CLI::App* clock = commandLine.add_subcommand(
        "clock", "Random play while the clock jumps, checking lives, brews, gifts and gates");
    clock->add_option("--seed", clockOptions.first.seed, "The seed of the first run");
    clock->add_option("--runs", clockOptions.runs, "How many runs, each with the next seed");
    clock->add_option("--frames", clockOptions.first.frames, "The length of a run");
    clock->add_option("--zones", clockOptions.zones, "Time zones, as TZ takes them, for the runs in turn");
    clock->add_flag("--trace", clockOptions.first.traces, "Print every move");
    clock->add_option("--picture", clockOptions.first.failurePicture, "A PNG file for the screen on a failure");

    int lastLevel = kLastLevel;
    commandLine.add_subcommand("campaign", "From a fresh save to the last win, watching nodes and memory")
        ->add_option("--to", lastLevel, "The last level to win")
        ->check(CLI::Range(kFirstLevel, kLastLevel));

    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as an exception. Its exit code is 0, which counts
        // as success; a real mistake on the command line gives another code and so a failure.
        return commandLine.exit(error) == 0;
    }
    if (monkey->parsed()) {
        return runMonkeys(options);
    }
    if (clock->parsed()) {
        return watchClocks(clockOptions);
    }
    // Exactly one subcommand is required, so with the other two ruled out it is the campaign. It
    // returns no verdict: a failure shows only as an exception, which main turns into the exit
    // code.
    playCampaign(lastLevel, std::cout);
    return true;
}

} // namespace
} // namespace hexpot::soak

int main(int argc, char** argv) {
    try {
        return hexpot::soak::run(argc, argv) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "hexpot-soak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
