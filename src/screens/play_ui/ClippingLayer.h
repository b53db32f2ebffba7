#pragma once

#include <optional>

#include "data/Prelude.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Layer.h"

namespace hexpot {

/// The tutorial's darkness and its spotlight. It decides which touch closes the overlay, its parent.
class ClippingLayer : public Layer {
public:
    static ClippingLayer* create() { return make<ClippingLayer>(); }
    ClippingLayer();

    /// Cuts a round hole. From now on only a touch in the square around it closes the overlay.
    void setStencil(float diameter, Vec2 centre);
    /// That square; nothing while any touch closes the overlay.
    const std::optional<Rect>& hitRect() const { return m_hitRect; }

private:
    // Each returns whether the touch is kept from the play layer.
    bool onStencilTouchBegan(const Touch& touch);
    /// A touch on the spotlight.
    bool rectEvent();
    /// Any other touch.
    bool anotherEvent();

    InvertedClip* m_clip;
    std::optional<Rect> m_hitRect;
};

} // namespace hexpot
