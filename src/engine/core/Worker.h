#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does jobs in the order given. Destroying it waits for the job in hand and drops the rest; a long job
/// may watch its token and end early once that is asked.
class Worker {
public:
    using Job = std::function<void(const std::stop_token& stop)>;

    Worker();

    void post(Job job);
    void post(std::function<void()> job);

private:
    /// Empty once the worker is to stop.
    Job awaitJob(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    std::jthread m_thread;
};

} // namespace engine
