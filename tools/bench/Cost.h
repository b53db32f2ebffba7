#pragma once

#include <chrono>
#include <ctime>

namespace hexpot::bench {

/// In milliseconds. A busy machine lengthens the wall time far more than the thread's own.
struct Cost {
    double wall = 0;
    double thread = 0;

    Cost& operator+=(Cost other) {
        wall += other.wall;
        thread += other.thread;
        return *this;
    }
};

inline double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    const auto time = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return std::chrono::duration<double, std::milli>(time).count();
}

template <class Work>
Cost costOf(const Work& work) {
    const Cost start{millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(CLOCK_THREAD_CPUTIME_ID)};
    work();
    return {millisecondsOn(CLOCK_MONOTONIC) - start.wall, millisecondsOn(CLOCK_THREAD_CPUTIME_ID) - start.thread};
}

} // namespace hexpot::bench
