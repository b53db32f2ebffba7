#pragma once

#include <memory>

namespace engine {

class Node;

/// Whether summed steps have come to a time, allowing for their rounding.
constexpr bool hasReached(double elapsed, double time) {
    return elapsed + 1e-5 >= time;
}

/// The node that an action runs on, and whether a callback has stopped the action in mid-step.
struct Playback {
    Node& node;
    const bool& stopped;
};

/// One piece of a timeline. It is started, shown at rising times, and finished; then it may be started again.
class ActionStep {
public:
    explicit ActionStep(double seconds) : m_duration(seconds > 0 ? seconds : 0) {}
    virtual ~ActionStep() = default;

    double duration() const { return m_duration; }

    virtual void start(Node& /*node*/) {}
    /// Under a springy easing the time may lie outside 0 to the duration.
    virtual void seek(const Playback& /*playback*/, double /*time*/) {}
    virtual void finish(const Playback& playback) { seek(playback, m_duration); }

private:
    double m_duration;
};

/// A timeline that a node can run once. Actions.h builds them.
using Action = std::unique_ptr<ActionStep>;

} // namespace engine
