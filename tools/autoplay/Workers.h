#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "autoplay/Game.h"

namespace hexpot::autoplay {

/// Runs `work(index, result)` for each index below `count` in a process of its own, `jobs` at a time, so that no run
/// can touch another and a crash or an endless loop costs only its own. The results lie in memory that the processes
/// share, `size` bytes each, which `prepare` fills before the first run starts. `finished(index, result, sound)` hears
/// of the runs in the order of the indices; `sound` is false for a run that died.
void runApart(std::size_t count, std::size_t size, int jobs, const std::function<void(void*)>& prepare,
              const std::function<void(std::size_t, void*)>& work,
              const std::function<void(std::size_t, const void*, bool)>& finished);

/// The same for results of plain data, which begin as `Result()`.
template <class Result>
void runApart(std::size_t count, int jobs, const std::function<void(std::size_t, Result&)>& work,
              const std::function<void(std::size_t, const Result&, bool)>& finished) {
    static_assert(std::is_trivially_copyable_v<Result>, "it crosses from one process to another");
    runApart(
        count, sizeof(Result), jobs, [](void* result) { new (result) Result(); },
        [&](std::size_t index, void* result) { work(index, *static_cast<Result*>(result)); },
        [&](std::size_t index, const void* result, bool sound) {
            finished(index, *static_cast<const Result*>(result), sound);
        });
}

/// Plays each game apart from the others. `report` hears of them in the order of the list.
std::vector<Record> playAll(const std::vector<Game>& games, int jobs, const std::function<void(const Record&)>& report);

} // namespace hexpot::autoplay
