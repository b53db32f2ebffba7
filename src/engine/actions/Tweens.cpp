// The actions that change a node.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Notes something of the node when it starts, and from that sets the node for each fraction of its time.
template <class Note, class Apply>
class Tween : public ActionStep {
public:
    Tween(float seconds, Note note, Apply apply) : ActionStep(seconds), m_note(note), m_apply(std::move(apply)) {}

    // Noted at the start and not when the action is built, so a tween in a sequence sets out from
    // where the steps before it left the node, and each round of a repeat notes afresh.
    void start(Node& node) override { m_noted = m_note(node); }
    void seek(const Playback& playback, double time) override {
        // A tween of no length goes straight to its end instead of dividing by zero.
        m_apply(playback.node, m_noted, duration() > 0 ? static_cast<float>(time / duration()) : 1.0f);
    }

private:
    Note m_note;
    Apply m_apply;
    // Handed to the effect by reference, so an effect may keep its progress here, as moveBy does.
    std::invoke_result_t<Note, Node&> m_noted{};
};

template <class Note, class Apply>
Action makeTween(float seconds, Note note, Apply apply) {
    return std::make_unique<Tween<Note, Apply>>(seconds, note, std::move(apply));
}

constexpr auto kNothingYet = [](const Node&) { return 0.0f; };
constexpr auto kPosition = [](const Node& node) { return node.position(); };
constexpr auto kScale = [](const Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
constexpr auto kRotation = [](const Node& node) { return node.rotation(); };
constexpr auto kOpacity = [](const Node& node) { return static_cast<float>(node.opacity()); };

template <class Effect>
Action instant(Effect effect) {
    // With a length of 0 the step is due as soon as its turn comes, and its finish calls the
    // effect through a single seek.
    return makeTween(0, kNothingYet, [once = std::move(effect)](Node& node, float, float) { once(node); });
}

} // namespace

Action delay(float seconds) {
    // The base step changes nothing on the node; only its length counts.
    return std::make_unique<ActionStep>(seconds);
}

Action call(std::function<void()> callback) {
    return instant([once = std::move(callback)](Node&) { once(); });
}

Action detach() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action moveBy(float seconds, Vec2 offset) {
    return makeTween(seconds, kNothingYet, [offset](Node& node, float& done, float t) {
        // Adds just the share that is new since the last call, and notes t as done. With an offset
        // of 10, fractions of 0.25 and then 0.6 add 2.5 and 3.5. If an easing falls back, the
        // share is negative and the node goes back with it.
        node.setPosition(node.position() + offset * (t - std::exchange(done, t)));
    });
}

Action moveTo(float seconds, Vec2 position) {
    return makeTween(seconds, kPosition, [position](Node& node, Vec2 from, float t) {
        node.setPosition({std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)});
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return makeTween(seconds, kPosition, [=](Node& node, Vec2 from, float t) {
        // The four weights add up to 1 at any t; halfway they are 1/8, 3/8, 3/8 and 1/8.
        const float s = 1 - t;
        node.setPosition(from * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) +
                         end * (t * t * t));
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return makeTween(seconds, kScale, [=](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
    });
}

Action scaleBy(float seconds, float factor) {
    return makeTween(seconds, kScale, [factor](Node& node, Vec2 from, float t) {
        // The factor applies to the noted scale: from 1.5 with a factor of 2 it passes 2.25
        // halfway and ends at 3. Repeats therefore multiply.
        const Vec2 scale = from * std::lerp(1.0f, factor, t);
        node.setScale(scale.x, scale.y);
    });
}

Action rotateBy(float seconds, float degrees) {
    return makeTween(seconds, kRotation,
                     [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action rotateTo(float seconds, float degrees) {
    return makeTween(seconds, kRotation, [degrees](Node& node, float from, float t) {
        // The remainder is the shorter turn, within 180 either way. From 350 to 10 it is 20, so
        // the node is set to -10, which looks the same as 350, then to 0 halfway, and ends at
        // exactly 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

Action fadeTo(float seconds, int opacity) {
    return makeTween(seconds, kOpacity, [opacity](Node& node, float from, float t) {
        node.setOpacity(toChannel(std::lerp(from, static_cast<float>(opacity), t)));
    });
}

Action fadeIn(float seconds) {
    // Starts from the present opacity, so a node that is already opaque shows no change; set it to
    // 0 first for a visible fade.
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action animate(const FrameAnimation& animation) {
    // The frames and their count are captured by value, so the action does not refer to the
    // animation once it is built.
    const auto count = static_cast<float>(animation.frames.size());
    return makeTween(
        count * animation.secondsPerFrame, kNothingYet, [frames = animation.frames, count](Node& node, float, float t) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && !frames.empty()) {
                // Four frames at t = 0.5 give index 2. At t = 1 the product is 4, one past the
                // end, so it is held to 3. The test for an empty list must come first, since the
                // upper bound would then be -1.
                sprite->setPicture(frames[static_cast<std::size_t>(std::clamp(t * count, 0.0f, count - 1))]);
            }
        });
}

Action tween(float seconds, std::function<void(float)> apply) {
    return makeTween(seconds, kNothingYet, [each = std::move(apply)](Node&, float, float t) { each(t); });
}

} // namespace engine
