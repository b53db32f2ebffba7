// How soon the real game ends when it is asked to, and what the end costs it of the processors.

#include <algorithm>
#include <map>

#include "Figures.h"
#include "driver/desktop/Sessions.h"
#include "engine/core/Log.h"

namespace hexpot::bench {
namespace {

using engine::formatted;

/// From the request to the exit, of all the program's threads and of the system's work for it, such as taking its
/// memory back.
constexpr double kMostProcessorAfterRequest = 10;
constexpr int kBusyThreads = 8;
constexpr int kSessionsInEachState = 2;
constexpr unsigned kSeed = 19;

double fraction(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::min(static_cast<std::size_t>(share * static_cast<double>(values.size())), values.size() - 1));
}

/// The program shares one processor with busy threads, while the rest of the machine does what it does.
const Measurement kShutdown("Shutdown", [] {
    const Way way = rehearseWay();
    const Load load(kBusyThreads);
    std::vector<double> taken;
    std::map<Screen, double> processor;
    for (const Trial& trial : drawTrials(kSessionsInEachState * static_cast<int>(kScreens.size()), kSeed, false)) {
        const SessionEnd end = endSession(load, way, trial);
        // Before the window is there, a signal ends the program as an uncaught one would, and the save as it was.
        const bool endedInOrder = end.closedInOrder || (trial.screen == Screen::Starting && end.outcome.signal != 0);
        if (!end.taken || !endedInOrder || !end.stillThePlayer) {
            throw DriverError(formatted("%s in %s did not end in order", nameOf(trial.request), nameOf(trial.screen)));
        }
        taken.push_back(static_cast<double>(end.taken->count()));
        processor[trial.screen] = std::max(processor[trial.screen], end.processorAfterRequest);
    }
    report(formatted("Ends of %zu sessions asked at random moments in seven states, on a processor shared with %d busy "
                     "threads: median",
                     taken.size(), kBusyThreads),
           fraction(taken, 0.5), "ms");
    report("  90 in 100", fraction(taken, 0.9), "ms");
    report("  longest", fraction(taken, 1), "ms");
    for (const auto& [screen, milliseconds] : processor) {
        report(formatted("  processor time from the request to the exit, longest, in %s", nameOf(screen)), milliseconds,
               "ms", kMostProcessorAfterRequest);
    }
});

} // namespace
} // namespace hexpot::bench
