/*
 * Runs posted jobs one by one on its own thread, until that thread's destructor requests a stop
 * and joins.
 */
#include "engine/core/Worker.h"

namespace engine {

Worker::Worker()
    : m_thread([this](const std::stop_token& stop) {
          // An empty Job ends the loop, which is how awaitJob reports a stop.
          while (const Job job = awaitJob(stop)) {
              job(stop);
          }
      }) {}

void Worker::post(Job job) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_wake.notify_one();
}

void Worker::post(std::function<void()> job) {
    post([job = std::move(job)](const std::stop_token&) { job(); });
}

Worker::Job Worker::awaitJob(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); });
    // Checked after the wait, so a stop wins over jobs still queued.
    if (stop.stop_requested()) {
        return {};
    }
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

} // namespace engine
