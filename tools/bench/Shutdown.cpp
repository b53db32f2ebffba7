// How soon the real game ends when it is asked to, what the end costs it of the processors, and the floor under that:
// what the system's taking back of a process costs, for a window that draws through the same driver and does nothing
// else, and for each kind of page.

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "Figures.h"
#include "driver/TempFolder.h"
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

/// Ends of the bare window, half of them closed and half signalled.
constexpr int kBareWindowSessions = 10;
/// Of a process that holds the pages of one kind and then ends.
constexpr int kPageTrials = 9;
constexpr std::size_t kMegabyte = std::size_t{1} << 20;
constexpr std::size_t kHeldMegabytes = 100;

double millisecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) * kSecond + static_cast<double>(time.tv_usec) / kSecond;
}

/// The processor time of a process that holds 100 MB of pages of the kind, from the moment it is told to end until
/// it is reaped. It is a program of its own, since a child forked from this one would take back this one's pages too.
double endHolding(const char* kind, const std::string& file, int processor) {
    int toChild[2];
    int toParent[2];
    if (pipe(toChild) != 0 || pipe(toParent) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(processor, &one);
        sched_setaffinity(0, sizeof one, &one);
        dup2(toChild[0], STDIN_FILENO);
        dup2(toParent[1], STDOUT_FILENO);
        execl(HEXPOT_BARE_WINDOW, HEXPOT_BARE_WINDOW, "--hold", kind, file.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // Only the child's own ends are left open, so that a child that fails is read as the end of its pipe.
    close(toChild[0]);
    close(toParent[1]);
    char ready = 0;
    const bool held = pid > 0 && read(toParent[0], &ready, 1) == 1;
    const double before = held ? processorMilliseconds(pid) : 0;
    const bool told = held && write(toChild[1], &ready, 1) == 1;
    close(toChild[1]);
    close(toParent[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !told || !WIFEXITED(status) ||
        WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw std::runtime_error("a process that holds pages did not end in order");
    }
    return millisecondsOf(usage.ru_utime) + millisecondsOf(usage.ru_stime) - before;
}

/// A file as large as the pages held, in the system's cache, as a program's libraries are.
std::string cachedFile(const TempFolder& folder) {
    const std::string path = folder / "pages";
    std::ofstream file(path, std::ios::binary);
    const std::vector<char> megabyte(kMegabyte, 1);
    for (std::size_t i = 0; i < kHeldMegabytes; ++i) {
        file.write(megabyte.data(), static_cast<std::streamsize>(megabyte.size()));
    }
    return path;
}

/// Ends of a window that draws through SDL alone, on the same driver and processor as the game's sessions, and what
/// the system's taking back of a process costs for each kind of page: the floor under the game's end.
const Measurement kFloor("ShutdownFloor", [] {
    const Load load(kBusyThreads);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> delay(500, 2000);
    std::map<bool, std::vector<double>> processorByWay;
    double megabytes = 0;
    for (int i = 0; i < kBareWindowSessions; ++i) {
        const bool closed = i % 2 == 0;
        RunningProgram program(
            Launch{.arguments = {}, .environment = {}, .processor = load.processor(), .program = HEXPOT_BARE_WINDOW});
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        megabytes = std::max(megabytes, program.peakMegabytes());
        const double before = processorMilliseconds(program.pid());
        if (closed) {
            program.requestClose();
        } else {
            program.sendSignal(SIGTERM);
        }
        const std::optional<Outcome> outcome = program.endWithin(std::chrono::seconds(30));
        if (!outcome || outcome->exitCode != EXIT_SUCCESS) {
            throw DriverError("the bare window did not end in order");
        }
        processorByWay[closed].push_back(outcome->processorMilliseconds - before);
    }
    report("A bare SDL window on the same driver: its peak memory", megabytes, "MB");
    for (const auto& [closed, milliseconds] : processorByWay) {
        report(formatted("  processor time from the request to the exit, %s: median", closed ? "closed" : "signalled"),
               fraction(milliseconds, 0.5), "ms");
    }

    const TempFolder folder;
    const std::string file = cachedFile(folder);
    constexpr std::array kKinds{
        std::pair{"none", "nothing more"},
        std::pair{"small", "100 MB of its own in 4 KB pages"},
        std::pair{"huge", "100 MB of its own in 2 MB pages, as far as the system gives them"},
        std::pair{"file", "100 MB of a cached file, as a library's pages"},
    };
    for (const auto& [kind, what] : kKinds) {
        std::vector<double> milliseconds;
        for (int i = 0; i < kPageTrials; ++i) {
            milliseconds.push_back(endHolding(kind, file, load.processor()));
        }
        report(formatted("The end of a process that holds %s: median", what), fraction(milliseconds, 0.5), "ms");
    }
});

} // namespace
} // namespace hexpot::bench
