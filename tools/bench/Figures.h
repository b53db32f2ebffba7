#pragma once

#include <functional>
#include <string>

// What hexpot-bench measures, and the limits that the game is held to.
namespace hexpot::bench {

/// Registers a measurement, to be run once, under the name that --benchmark_filter matches.
struct Measurement {
    Measurement(const char* name, std::function<void()> measure);
};

/// Adds a figure to the report. One that is over its limit fails the run.
void report(const std::string& what, double value, const char* unit, double limit);
/// Adds a figure that has no limit.
void report(const std::string& what, double value, const char* unit);

} // namespace hexpot::bench
