// How soon the real game ends when it is asked to, and what the end costs it of the processors.

#include <algorithm>
#include <cstdlib>
#include <iostream>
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
/// As many as there are other programs that want the processor on a machine far busier than it has processors.
constexpr int kBusyThreads = 16;
constexpr int kSessionsInEachState = 2;
constexpr unsigned kSeed = 19;
constexpr double kSecond = 1000;

double fraction(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::min(static_cast<std::size_t>(share * static_cast<double>(values.size())), values.size() - 1));
}

int sessionCount() {
    // HEXPOT_BENCH_SHUTDOWN_SESSIONS asks for more, at other moments, for the tail of the spread.
    const char* asked = std::getenv("HEXPOT_BENCH_SHUTDOWN_SESSIONS");
    return asked ? std::max(std::atoi(asked), 1) : kSessionsInEachState * static_cast<int>(kScreens.size());
}

/// The program shares one processor with busy threads, while the rest of the machine does what it does.
const Measurement kShutdown("Shutdown", [] {
    const Way way = rehearseWay();
    const Load load(kBusyThreads);
    std::vector<double> taken;
    std::map<Screen, std::vector<double>> processor;
    // The close button reaches the main thread, which may be filling a frame's pixels; a signal reaches a thread that
    // waits for nothing else.
    std::map<bool, std::vector<double>> processorByWay;
    for (const Trial& trial : drawTrials(sessionCount(), kSeed, false)) {
        const SessionEnd end = endSession(load, way, trial);
        // Before the window is there, a signal ends the program as an uncaught one would, and the save as it was.
        const bool endedInOrder = end.closedInOrder || (trial.screen == Screen::Starting && end.outcome.signal != 0);
        if (!end.taken || !endedInOrder || !end.stillThePlayer) {
            throw DriverError(formatted("%s in %s did not end in order", nameOf(trial.request), nameOf(trial.screen)));
        }
        taken.push_back(static_cast<double>(end.taken->count()));
        processor[trial.screen].push_back(end.processorAfterRequest);
        if (trial.screen != Screen::Starting) {
            processorByWay[trial.request == Request::Close].push_back(end.processorAfterRequest);
        }
        std::cout << formatted("%s in %s after %lld ms: ended in %.0f ms, %.1f ms of processor\n",
                               nameOf(trial.request), nameOf(trial.screen), static_cast<long long>(trial.delay.count()),
                               taken.back(), end.processorAfterRequest)
                  << std::flush;
    }
    report(formatted("Ends of %zu sessions asked at random moments in seven states, on a processor shared with %d busy "
                     "threads: median",
                     taken.size(), kBusyThreads),
           fraction(taken, 0.5), "ms");
    report("  90 in 100", fraction(taken, 0.9), "ms");
    report("  longest", fraction(taken, 1), "ms");
    report("  ended within a second",
           static_cast<double>(std::ranges::count_if(taken, [](double ms) { return ms <= kSecond; })) * 100 /
               static_cast<double>(taken.size()),
           "%");
    for (const auto& [closed, milliseconds] : processorByWay) {
        report(formatted("  processor time from the request to the exit, with a window, %s: median",
                         closed ? "closed" : "signalled"),
               fraction(milliseconds, 0.5), "ms");
    }
    for (const auto& [screen, milliseconds] : processor) {
        report(formatted("  processor time from the request to the exit in %s: median", nameOf(screen)),
               fraction(milliseconds, 0.5), "ms");
        report("    longest", fraction(milliseconds, 1), "ms", kMostProcessorAfterRequest);
    }
});

} // namespace
} // namespace hexpot::bench
