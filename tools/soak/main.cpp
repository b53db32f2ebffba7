// hexpot-soak: long runs of the whole game, by touches and without a window.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Log.h"
#include "soak/Campaign.h"
#include "soak/Monkey.h"
#include "soak/Screens.h"

namespace hexpot::soak {
namespace {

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
    for (MonkeyRun run = options.first; run.seed - options.first.seed < options.runs; ++run.seed) {
        try {
            runMonkey(run, tally);
        } catch (const DriverError& error) {
            std::cerr << error.what() << '\n';
            isSound = false;
        }
    }
    const int unreached = report(tally);
    return isSound && (unreached == 0 || !options.demandsAllScreens);
}

bool run(int argc, char** argv) {
    CLI::App commandLine("Long runs of the whole game, by touches and without a window.", "hexpot-soak");
    commandLine.require_subcommand(1)->option_defaults()->always_capture_default();

    MonkeyOptions options;
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Random input over all screens, from all kinds of save");
    monkey->add_option("--seed", options.first.seed, "The seed of the first run");
    monkey->add_option("--runs", options.runs, "How many runs, each with the next seed");
    monkey->add_option("--frames", options.first.frames, "The length of a run");
    monkey->add_flag("--all-screens", options.demandsAllScreens, "Fail unless every screen and dialog is reached");
    monkey->add_flag("--trace", options.first.traces, "Print every move");
    monkey->add_option("--picture", options.first.failurePicture, "A PNG file for the screen on a failure");

    int lastLevel = kLastLevel;
    commandLine.add_subcommand("campaign", "From a fresh save to the last win, watching nodes and memory")
        ->add_option("--to", lastLevel, "The last level to win")
        ->check(CLI::Range(kFirstLevel, kLastLevel));

    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == 0;
    }
    if (monkey->parsed()) {
        return runMonkeys(options);
    }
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
