/*
 * Worker threads draw indices from a shared counter until it reaches `count`, and the calling
 * thread waits for them all.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // One slot per index, so workers can store failures without a lock.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
                // Makes the other workers stop after the item they have in hand.
                next = count;
            }
        }
    };

    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() < std::min(cores, count)) {
        workers.emplace_back(drain);
    }
    // Destroying a jthread joins it, so no worker is still writing when the failures are read.
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace bake
