// A node's actions, update and timers.

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Plays one action. The action starts on the first tick, not in `run`, so it meets the node as it
// is at that moment.
class ActionTask : public Task {
public:
    ActionTask(Node& owner, Action action) : Task(owner, Phase::Actions), m_action(std::move(action)) {}

private:
    void tick(float dt) override {
        if (!std::exchange(m_started, true)) {
            m_action->start(m_owner);
        }
        m_elapsed += dt;
        const Playback playback{m_owner, m_stopped};
        // The last tick goes to `finish` in place of `seek`, so `seek` is not given a time that
        // has reached the duration.
        if (hasReached(m_elapsed, m_action->duration())) {
            m_action->finish(playback);
            stop();
        } else {
            m_action->seek(playback, m_elapsed);
        }
    }

    Action m_action;
    double m_elapsed = 0;
    bool m_started = false;
};

class UpdateTask : public Task {
public:
    explicit UpdateTask(Node& owner) : Task(owner, Phase::Updates) {}

private:
    void tick(float dt) override { m_owner.update(dt); }
};

// Keeps two times: m_towardsNext carries the remainder from one call to the next so that the rate
// holds on average, and m_sinceLast is the real time that the callback is told.
class TimerTask : public Task {
public:
    TimerTask(Node& owner, float interval, bool repeats, std::function<void(float)> callback)
        : Task(owner, Phase::Timers), m_callback(std::move(callback)), m_interval(interval), m_repeats(repeats) {}

private:
    void tick(float dt) override {
        m_towardsNext += dt;
        m_sinceLast += dt;
        if (!hasReached(m_towardsNext, m_interval)) {
            return;
        }
        // With an interval of 0.5 and steps of 0.2 the timer fires at 0.6 and carries 0.1 over.
        // The remainder is capped at one interval, so after a step of 0.5 an interval of 0.1
        // leaves 0.1, not 0.4, and no backlog builds up.
        m_towardsNext = std::min(m_towardsNext - m_interval, m_interval);
        if (!m_repeats) {
            // Stopped before the callback, which therefore already sees its handle as inactive.
            stop();
        }
        m_callback(std::exchange(m_sinceLast, 0.0f));
    }

    std::function<void(float)> m_callback;
    double m_interval;
    bool m_repeats;
    double m_towardsNext = 0;
    float m_sinceLast = 0;
};

using Tasks = std::vector<std::shared_ptr<Task>>;

// Stopped tasks stay in the list until startTask sweeps them out, which is why runsPhase has to
// ask for isStopped.
void stopPhase(const Tasks& tasks, Task::Phase phase) {
    for (const auto& task : tasks) {
        if (task->phase() == phase) {
            task->stop();
        }
    }
}

bool runsPhase(const Tasks& tasks, Task::Phase phase) {
    return std::ranges::any_of(tasks,
                               [phase](const auto& task) { return task->phase() == phase && !task->isStopped(); });
}

} // namespace

void TaskHandle::stop() const {
    // The handle does not keep the task alive. Once the task is gone, stopping does nothing.
    if (const auto task = m_task.lock()) {
        task->stop();
    }
}

bool TaskHandle::isActive() const {
    const auto task = m_task.lock();
    return task && !task->isStopped();
}

TaskHandle Node::startTask(std::shared_ptr<Task> task) {
    std::erase_if(m_tasks, [](const auto& old) { return old->isStopped(); });
    m_tasks.push_back(task);
    Scheduler::get().add(std::move(task));
    // `task` has been moved from by now, so the handle is made from the list's own pointer.
    return TaskHandle(m_tasks.back());
}

TaskHandle Node::run(Action action) {
    return startTask(std::make_shared<ActionTask>(*this, std::move(action)));
}

void Node::stopAllActions() {
    stopPhase(m_tasks, Task::Phase::Actions);
}

bool Node::hasActions() const {
    return runsPhase(m_tasks, Task::Phase::Actions);
}

void Node::scheduleUpdate() {
    // An update that was stopped but not yet swept out does not count, so it can be scheduled
    // again at once.
    if (!runsPhase(m_tasks, Task::Phase::Updates)) {
        startTask(std::make_shared<UpdateTask>(*this));
    }
}

void Node::unscheduleUpdate() {
    stopPhase(m_tasks, Task::Phase::Updates);
}

TaskHandle Node::schedule(float interval, std::function<void(float)> callback) {
    return startTask(std::make_shared<TimerTask>(*this, interval, true, std::move(callback)));
}

TaskHandle Node::scheduleOnce(float seconds, std::function<void()> callback) {
    return startTask(
        std::make_shared<TimerTask>(*this, seconds, false, [once = std::move(callback)](float) { once(); }));
}

// Actions keep running, as they belong to a phase of their own.
void Node::unscheduleAll() {
    unscheduleUpdate();
    stopPhase(m_tasks, Task::Phase::Timers);
}

} // namespace engine
