#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// A finger or the mouse, in design pixels.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 start;
};

enum class Key { Back, Other };

/// What a node does with touches. Listeners are asked from the topmost down, whether their node is visible or not.
struct TouchListener {
    /// Returns true to be told of the rest of this touch.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A touch that this listener takes goes no further. Read after `began` returns.
    bool swallows = true;
    /// Whether the listener lies under a screen point; everywhere when empty.
    std::function<bool(Vec2)> covers;
    /// The mouse wheel over this node or a descendant, in notches away from the player.
    std::function<void(float)> wheel;
};

} // namespace engine
