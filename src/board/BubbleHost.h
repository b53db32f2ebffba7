#pragma once

#include <vector>

#include "data/Prelude.h"
#include "engine/animation/Armature.h"

namespace hexpot {

/// What a ball in flight or in the drop zone has struck.
enum class WallKind { PotRim = 0, SideWall = 1 };

class Bubble;

/// What a Bubble needs of the play layer, which it finds among its ancestors.
class BubbleHost {
public:
    virtual void play_wall_sound(WallKind kind) = 0;
    /// The height on the screen above which nothing can stop a ball in flight. Without a board, the window's top.
    virtual float flightCeiling() const;
    /// Whether something stops the ball in flight where it now is. Without a board, nothing does.
    virtual bool stopsFlight(const Bubble& /*ball*/) { return false; }
    /// The pool of combo effects. Popping bubbles take one that has no parent, or add a new one.
    virtual std::vector<RefPtr<Armature>>& comboEffectPool() = 0;

protected:
    virtual ~BubbleHost() = default;
};

} // namespace hexpot
