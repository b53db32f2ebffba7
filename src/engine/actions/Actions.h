#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

// The actions that nodes run: node->run(sequence(delay(0.5f), fadeOut(1), detach())). Times are seconds.
namespace engine {

struct FrameAnimation;

Action delay(float seconds);
Action call(std::function<void()> callback);
/// Removes the node from its parent, with clean-up.
Action detach();
Action show();

/// Adds to the position, so that overlapping relative moves add up.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
/// A cubic curve from where the node stands; all points are in its parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
/// From the node's present opacity to one of 0 to 255.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Shows the frames once on a Sprite, which keeps the last one.
Action animate(const FrameAnimation& animation);
/// Calls `apply` with the elapsed fraction in every step, and with exactly 1 in the last.
Action tween(float seconds, std::function<void(float)> apply);

/// One after another. Instant steps in a row run in the same frame.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest takes.
Action together(std::vector<Action> steps);
Action repeat(int times, Action action);
Action forever(Action action);
Action eased(Easing easing, Action action);

template <std::same_as<Action>... Steps>
std::vector<Action> actionList(Steps... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <std::same_as<Action>... Steps>
Action sequence(Steps... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <std::same_as<Action>... Steps>
Action together(Steps... steps) {
    return together(actionList(std::move(steps)...));
}

} // namespace engine
