#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "driver/desktop/Sessions.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;

/// No healthy machine misses it, however busy; how soon the game ends is the bench's to time.
constexpr auto kBound = 20s;
constexpr unsigned kSeed = 19;
constexpr int kLoad = 3;

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Every request to end, at any moment, on a processor shared with busy threads, ends the game with its save whole.
/// HEXPOT_SHUTDOWN_TRIALS asks for more sessions, each its own screen, moment and request, HEXPOT_SHUTDOWN_SEED for
/// others, HEXPOT_SHUTDOWN_LOAD for more busy threads, HEXPOT_SHUTDOWN_PROCESSOR for a processor of one's choice, and
/// HEXPOT_SHUTDOWN_CLOSE_ONLY=1 for close requests alone wherever there is a window.
TEST(ShutdownTest, EveryRequestToEndSavesAndEndsTheGame) {
    const int count = fromEnvironment("HEXPOT_SHUTDOWN_TRIALS", static_cast<int>(kScreens.size()));
    const auto seed = static_cast<unsigned>(fromEnvironment("HEXPOT_SHUTDOWN_SEED", kSeed));
    const int processor = fromEnvironment("HEXPOT_SHUTDOWN_PROCESSOR", -1);
    const Way way = rehearseWay();
    const Load load(fromEnvironment("HEXPOT_SHUTDOWN_LOAD", kLoad),
                    processor >= 0 ? std::optional(processor) : std::nullopt);
    std::cout << "seed " << seed << ", processor " << load.processor() << " shared with " << load.threads()
              << " busy threads\n";
    for (const Trial& trial : drawTrials(count, seed, fromEnvironment("HEXPOT_SHUTDOWN_CLOSE_ONLY", 0) != 0)) {
        const SessionEnd end = endSession(load, way, trial);
        const std::string what = std::string(nameOf(trial.request)) + " in " + nameOf(trial.screen) + " after " +
                                 std::to_string(trial.delay.count()) + " ms";
        std::cout << what << ": "
                  << (end.taken ? std::to_string(end.taken->count()) + " ms, " +
                                      std::to_string(end.processorAfterRequest) + " ms of processor"
                                : "not ended")
                  << std::endl;
        EXPECT_TRUE(end.taken && *end.taken < kBound) << what;
        EXPECT_TRUE(end.stillThePlayer) << what;
        if (trial.screen == Screen::Starting && end.outcome.signal != 0) {
            // Before the window is there nothing has been played, and the signal ends the program as any other.
            EXPECT_EQ(end.outcome.signal, trial.request == Request::Interrupt ? SIGINT : SIGTERM) << what;
            EXPECT_FALSE(end.beganLoading) << what;
            continue;
        }
        EXPECT_EQ(end.outcome.exitCode, 0) << what << '\n' << end.outcome.output;
        EXPECT_TRUE(end.closedInOrder) << what;
        // The player data writes it at its end, in the application's shut-down.
        EXPECT_EQ(end.endFlag, 0) << what;
        if (trial.screen == Screen::Play || trial.screen == Screen::Failed) {
            EXPECT_EQ(end.lives, 9) << what;
        }
    }
}

} // namespace
} // namespace hexpot
