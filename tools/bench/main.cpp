// hexpot-bench: measures the real game's speed and memory, and fails when a figure is over its limit.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "Figures.h"
#include "engine/core/Log.h"

namespace hexpot::bench {
namespace {

std::string reportText;
bool allWithinLimits = true;

std::string lineFor(const std::string& what, double value, const char* unit) {
    return engine::formatted("%-68s %9.2f %-3s", what.c_str(), value, unit);
}

} // namespace

// The constructor only registers the measurement. It runs when main calls RunSpecifiedBenchmarks,
// so it must be registered before that.
Measurement::Measurement(const char* name, std::function<void()> measure) {
    const auto run = [measure = std::move(measure)](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            measure();
        }
    };
    // One fixed iteration: left to itself, the library would repeat the body until its timing
    // settled.
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

// A value equal to the limit passes, and one that is not a number counts as over, since the
// comparison is then false. One figure over its limit fails the whole run, whatever is reported
// after it.
void report(const std::string& what, double value, const char* unit, double limit) {
    const bool isWithin = value <= limit;
    reportText += lineFor(what, value, unit) + engine::formatted("  %s %g\n", isWithin ? "within" : "OVER", limit);
    allWithinLimits = allWithinLimits && isWithin;
}

void report(const std::string& what, double value, const char* unit) {
    reportText += lineFor(what, value, unit) + '\n';
}

} // namespace hexpot::bench

int main(int argc, char** argv) try {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    // Zero benchmarks run, as when a filter matches none, is a failure, so an empty run cannot
    // pass for a good one.
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || benchmark::RunSpecifiedBenchmarks() == 0) {
        return EXIT_FAILURE;
    }
    std::cout << '\n' << hexpot::bench::reportText;
    return hexpot::bench::allWithinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "hexpot-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
