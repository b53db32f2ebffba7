#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// A queue through which any thread can have a function run on the main thread, at the start of the next step.
class MainThread : public Service<MainThread> {
public:
    MainThread();
    ~MainThread();

    /// Posts to the running engine, if there is one, from any thread, also while an engine is being made or ended.
    /// False when there is none, and the work is dropped.
    static bool postIfRunning(std::function<void()> work);

    void post(std::function<void()> work);
    /// Runs what has been posted so far; what that posts waits for the next call.
    void runPosted();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace engine
