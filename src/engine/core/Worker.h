#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does jobs in the order given. Destroying it waits for the job in hand and drops the rest.
class Worker {
public:
    Worker();

    void post(std::function<void()> job);

private:
    /// Empty once the worker is to stop.
    std::function<void()> awaitJob(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::jthread m_thread;
};

} // namespace engine
