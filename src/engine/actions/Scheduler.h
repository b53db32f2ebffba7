#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Node;

/// Work that a node has the scheduler do every step: an action, its update or a timer.
class Task {
public:
    /// The order in which tasks run within a step.
    enum class Phase { Actions, Updates, Timers };

    Task(Node& owner, Phase phase) : m_owner(owner), m_phase(phase) {}
    virtual ~Task() = default;

    Phase phase() const { return m_phase; }
    void stop() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

protected:
    virtual void tick(float dt) = 0;

    /// Valid until the task is stopped.
    Node& m_owner;
    bool m_stopped = false;

private:
    friend class Scheduler;
    friend class PausedTasks;

    Phase m_phase;
    bool m_paused = false;
};

/// Exactly the tasks that one call of Scheduler::pauseAll froze. Dropping it leaves them frozen.
class PausedTasks {
public:
    void resume();
    /// Resumes only the tasks of this node and its descendants.
    void resumeWithin(const Node& node);

private:
    friend class Scheduler;

    std::vector<std::weak_ptr<Task>> m_tasks;
};

/// Runs the tasks of the nodes in the running scene, each phase in the order of starting.
class Scheduler : public Service<Scheduler> {
public:
    /// The task first runs in the next step.
    void add(std::shared_ptr<Task> task);
    void step(float dt);
    /// Freezes every task that now runs, armatures and particles included. What starts later runs.
    [[nodiscard]] PausedTasks pauseAll();

private:
    std::array<std::vector<std::shared_ptr<Task>>, 3> m_phases;
};

} // namespace engine
