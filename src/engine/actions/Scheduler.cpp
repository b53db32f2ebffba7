/*
 * Runs the tasks of nodes once a step, and freezes and thaws them in groups. Tasks wait in one
 * list for each phase. Stopping a task only sets a flag, which step heeds before it touches the
 * owner; the task leaves its list at the end of a step. A frozen group holds weak pointers, so it
 * keeps no task alive.
 */
#include "engine/actions/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

void PausedTasks::resume() {
    // The list is emptied first, so a second call does nothing.
    for (const auto& paused : std::exchange(m_tasks, {})) {
        if (const auto task = paused.lock()) {
            task->m_paused = false;
        }
    }
}

void PausedTasks::resumeWithin(const Node& node) {
    for (const auto& paused : m_tasks) {
        const auto task = paused.lock();
        // Tested before the owner is read, for a stopped task's node may be gone.
        if (!task || task->isStopped()) {
            continue;
        }
        for (const Node* holder = &task->m_owner; holder; holder = holder->parent()) {
            if (holder == &node) {
                task->m_paused = false;
            }
        }
    }
}

void Scheduler::add(std::shared_ptr<Task> task) {
    m_phases[static_cast<std::size_t>(task->phase())].push_back(std::move(task));
}

void Scheduler::step(float dt) {
    // Counted first, so that whatever a callback starts waits for the next step.
    const std::array due{m_phases[0].size(), m_phases[1].size(), m_phases[2].size()};
    for (std::size_t phase = 0; phase < m_phases.size(); ++phase) {
        for (std::size_t i = 0; i < due[phase]; ++i) {
            // Looked up by index each time, since a callback that adds a task may move the list's
            // storage.
            Task& task = *m_phases[phase][i];
            if (!task.m_stopped && !task.m_paused && task.m_owner.isRunning()) {
                task.tick(dt);
            }
        }
    }
    // Stopped tasks are destroyed only once the lists are whole again: what their callbacks hold may go with them.
    std::vector<std::shared_ptr<Task>> stopped;
    for (auto& tasks : m_phases) {
        for (auto& task : tasks) {
            if (task->m_stopped) {
                stopped.push_back(std::move(task));
            }
        }
        std::erase(tasks, nullptr);
    }
}

PausedTasks Scheduler::pauseAll() {
    PausedTasks paused;
    for (const auto& tasks : m_phases) {
        for (const auto& task : tasks) {
            // Tasks frozen by an earlier pause are left out, so thawing this group does not wake
            // them.
            if (!task->m_stopped && !task->m_paused) {
                task->m_paused = true;
                paused.m_tasks.emplace_back(task);
            }
        }
    }
    return paused;
}

} // namespace engine
