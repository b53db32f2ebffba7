/*
 * Passes work from any thread to the one that calls runPosted, through a queue that is registered
 * for as long as it exists.
 */
#include "engine/core/MainThread.h"

namespace engine {
namespace {

/// `Service::get` is for the main thread, which knows that an engine is running.
struct Running {
    std::mutex mutex;
    MainThread* queue = nullptr;
};

Running& running() {
    static Running theRunning;
    return theRunning;
}

} // namespace

MainThread::MainThread() {
    const std::scoped_lock lock(running().mutex);
    running().queue = this;
}

MainThread::~MainThread() {
    const std::scoped_lock lock(running().mutex);
    running().queue = nullptr;
}

bool MainThread::postIfRunning(std::function<void()> work) {
    // Held across the post, so the destructor, which takes the same mutex, cannot end the queue in
    // between.
    const std::scoped_lock lock(running().mutex);
    if (!running().queue) {
        return false;
    }
    running().queue->post(std::move(work));
    return true;
}

void MainThread::post(std::function<void()> work) {
    const std::scoped_lock lock(m_mutex);
    m_posted.push_back(std::move(work));
}

void MainThread::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_mutex);
        // Taking the whole list out lets the work run unlocked, so it may post again without
        // deadlock.
        due.swap(m_posted);
    }
    for (const auto& work : due) {
        work();
    }
}

} // namespace engine
