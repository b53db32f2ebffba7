#include "engine/core/MainThread.h"

namespace engine {

void MainThread::post(std::function<void()> work) {
    const std::scoped_lock lock(m_mutex);
    m_posted.push_back(std::move(work));
}

void MainThread::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_mutex);
        due.swap(m_posted);
    }
    for (const auto& work : due) {
        work();
    }
}

} // namespace engine
