// The actions that arrange other actions in time.

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

/// Runs its steps in turn, round after round. Time left over from one step goes to the next.
class Sequence : public ActionStep {
public:
    // The total counts single steps over all rounds. An empty list with finite rounds makes it 0,
    // so seek never takes a remainder by zero.
    Sequence(std::vector<Action> steps, double rounds, double seconds)
        : ActionStep(seconds), m_steps(std::move(steps)), m_total(rounds * static_cast<double>(m_steps.size())) {}

    void start(Node& /*node*/) override {
        m_done = 0;
        m_stepBegan = 0;
        m_stepStarted = false;
    }

    // Steps are only ever counted upwards during a run: if a springy easing lets the time fall
    // back, a finished step is not undone.
    void seek(const Playback& playback, double time) override {
        // With delay(0.5) and fadeOut(1) at time 0.6, the delay is finished, then the fade is
        // started and shown at 0.1. A callback may stop the action in mid-step, so the flag is
        // read again before each step.
        while (static_cast<double>(m_done) < m_total && !playback.stopped) {
            ActionStep& step = *m_steps[m_done % m_steps.size()];
            if (!std::exchange(m_stepStarted, true)) {
                step.start(playback.node);
            }
            if (!hasReached(time - m_stepBegan, step.duration())) {
                step.seek(playback, time - m_stepBegan);
                return;
            }
            step.finish(playback);
            // Moves on by the step's length and not to the present time, so that late frames do
            // not add up to a drift.
            m_stepBegan += step.duration();
            m_stepStarted = false;
            ++m_done;
            // An endless round that takes no time runs once a frame.
            if (m_total == kForever && hasReached(0, step.duration())) {
                return;
            }
        }
    }

    // An infinite time finds each step due, so those not yet run are started and finished in their
    // order.
    void finish(const Playback& playback) override { seek(playback, kForever); }

private:
    std::vector<Action> m_steps;
    double m_total;
    std::size_t m_done = 0;
    double m_stepBegan = 0;
    bool m_stepStarted = false;
};

class Together : public ActionStep {
public:
    Together(std::vector<Action> steps, double seconds) : ActionStep(seconds), m_steps(std::move(steps)) {}

    void start(Node& node) override {
        // Cleared at each start, so that the group can run again inside a repeat.
        m_finished.assign(m_steps.size(), false);
        for (const Action& step : m_steps) {
            step->start(node);
        }
    }

    void seek(const Playback& playback, double time) override {
        for (std::size_t i = 0; i < m_steps.size() && !playback.stopped; ++i) {
            if (m_finished[i]) {
                continue;
            }
            // Each step is finished once and then left alone. With lengths 0.5 and 1 at time 0.6,
            // the first is finished and the second shown at 0.6.
            m_finished[i] = hasReached(time, m_steps[i]->duration());
            if (m_finished[i]) {
                m_steps[i]->finish(playback);
            } else {
                m_steps[i]->seek(playback, time);
            }
        }
    }

private:
    std::vector<Action> m_steps;
    std::vector<bool> m_finished;
};

class Eased : public ActionStep {
public:
    Eased(Easing easing, Action action)
        : ActionStep(action->duration()), m_easing(easing), m_action(std::move(action)) {}

    void start(Node& node) override { m_action->start(node); }
    void seek(const Playback& playback, double time) override {
        // Under quadIn, an action of 2 seconds at time 1 has the fraction 0.5, eased to 0.25, and
        // is shown at 0.5.
        m_action->seek(playback, duration() * ease(m_easing, static_cast<float>(time / duration())));
    }
    // Goes round the curve, so the action ends in its own final state.
    void finish(const Playback& playback) override { m_action->finish(playback); }

private:
    Easing m_easing;
    Action m_action;
};

} // namespace

Action sequence(std::vector<Action> steps) {
    double seconds = 0;
    for (const Action& step : steps) {
        seconds += step->duration();
    }
    return std::make_unique<Sequence>(std::move(steps), 1, seconds);
}

Action together(std::vector<Action> steps) {
    double seconds = 0;
    for (const Action& step : steps) {
        seconds = std::max(seconds, step->duration());
    }
    return std::make_unique<Together>(std::move(steps), seconds);
}

Action repeat(int times, Action action) {
    // With zero or fewer times the total is not above 0, so no step runs, and ActionStep turns a
    // negative length into 0.
    const double seconds = action->duration() * times;
    return std::make_unique<Sequence>(actionList(std::move(action)), times, seconds);
}

Action forever(Action action) {
    // The length is infinite too, so in a sequence the steps after this one do not get their turn.
    return std::make_unique<Sequence>(actionList(std::move(action)), kForever, kForever);
}

Action eased(Easing easing, Action action) {
    return std::make_unique<Eased>(easing, std::move(action));
}

} // namespace engine
