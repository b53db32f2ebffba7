#include "engine/core/Worker.h"

namespace engine {

Worker::Worker()
    : m_thread([this](const std::stop_token& stop) {
          while (const std::function<void()> job = awaitJob(stop)) {
              job();
          }
      }) {}

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_wake.notify_one();
}

std::function<void()> Worker::awaitJob(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); });
    if (stop.stop_requested()) {
        return {};
    }
    std::function<void()> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

} // namespace engine
