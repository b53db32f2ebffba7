/*
 * Moves picture decoding off the main thread. submit queues a job under a ticket, a pool thread
 * decodes it in `work`, and deliver hands the pixels to the ticket's callback on the calling
 * thread. One mutex guards what the threads share; m_waiting belongs to the main thread, which may
 * therefore read it unlocked. Erasing a ticket there is what makes a late result go nowhere.
 */
#include "engine/scene/DecodePool.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostThreads = 4;

int threadsFor(int asked) {
    if (asked > 0) {
        return asked;
    }
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    // With 8 processors this gives 4, with 2 it gives 1, and an unknown count, reported as 0, also
    // gives 1.
    return std::clamp(processors - 1, 1, kMostThreads);
}

} // namespace

DecodePool::DecodePool(int threads) : m_threadCount(threadsFor(threads)) {}

DecodePool::~DecodePool() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopped = true;
        m_jobs.clear();
    }
    m_jobWaiting.notify_all();
    // Joins the threads; the lock must be free by now, since each needs it to leave `work`.
    m_threads.clear();
}

DecodePool::Ticket DecodePool::submit(const Texture& texture, Alpha alpha, Done done) {
    const std::scoped_lock lock(m_mutex);
    const Ticket ticket = ++m_lastTicket;
    m_waiting.emplace(ticket, std::move(done));
    // Only an engine that draws decodes, and only it needs the threads.
    while (static_cast<int>(m_threads.size()) < m_threadCount) {
        m_threads.emplace_back([this] { work(); });
    }
    if (!m_stopped) {
        m_jobs.push_back({ticket, texture, alpha});
        m_jobWaiting.notify_one();
    }
    return ticket;
}

void DecodePool::cancel(Ticket ticket) {
    const std::scoped_lock lock(m_mutex);
    m_waiting.erase(ticket);
    std::erase_if(m_jobs, [ticket](const Job& job) { return job.ticket == ticket; });
}

bool DecodePool::isPending(Ticket ticket) const {
    return m_waiting.contains(ticket);
}

void DecodePool::deliver() {
    std::vector<Finished> finished;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_stopped) {
            return;
        }
        // Swapped out so that callbacks run unlocked and may submit or cancel.
        finished.swap(m_done);
    }
    for (Finished& decode : finished) {
        const auto waiting = m_waiting.find(decode.ticket);
        if (waiting == m_waiting.end()) {
            continue;
        }
        const Done done = std::move(waiting->second);
        // Erased before the call, so a callback finds its own ticket no longer pending.
        m_waiting.erase(waiting);
        done(std::move(decode.pixels));
    }
}

void DecodePool::awaitDelivery() {
    {
        std::unique_lock lock(m_mutex);
        // The last condition ends the wait when nothing is queued or being decoded, as no result
        // would ever come.
        m_finished.wait(lock, [this] { return m_stopped || !m_done.empty() || (m_jobs.empty() && m_inHand == 0); });
    }
    deliver();
}

void DecodePool::setWake(std::function<void()> wake) {
    const std::scoped_lock lock(m_mutex);
    m_wake = std::move(wake);
}

void DecodePool::stop() {
    const std::scoped_lock lock(m_mutex);
    m_stopped = true;
    m_jobs.clear();
    m_finished.notify_all();
}

void DecodePool::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_jobWaiting.wait(lock, [this] { return m_stopped || !m_jobs.empty(); });
        if (m_stopped) {
            return;
        }
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_inHand;
        lock.unlock();
        Bitmap pixels = decodeTexture(job.texture, job.alpha);
        lock.lock();
        --m_inHand;
        m_done.push_back({job.ticket, std::move(pixels)});
        m_finished.notify_all();
        if (m_wake) {
            // Runs under the lock, so the wake function must not call back into the pool.
            m_wake();
        }
    }
}

} // namespace engine
