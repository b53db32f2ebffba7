#pragma once

#include "data/Prelude.h"
#include "engine/scene/Layer.h"

namespace hexpot {

/// A transparent layer that swallows every touch which its own children do not take, until it leaves the scene.
class TheMaskLayer : public ColorLayer {
public:
    static TheMaskLayer* create() { return make<TheMaskLayer>(); }
    TheMaskLayer();

    /// Makes it a dimmer as well.
    void set_black(int alpha) { setOpacity(alpha); }

protected:
    void onExit() override { stopListeningToTouches(); }
};

} // namespace hexpot
