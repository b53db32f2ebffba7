#pragma once

#include "data/Prelude.h"
#include "engine/scene/Layer.h"

namespace hexpot {

class ClippingLayer;
class NBGuideUI;

/// The tutorial's tips. The first four teach a shot.
enum class LeadType { FirstShot = 0, RainbowBall = 1, FireBall = 2, MagicBall = 3, Save = 4, Wheel = 5, Boss = 6 };

/// Darkens the screen and shows one tip. A tip that teaches a shot lights a cell and waits for a touch there; any
/// other goes at the first touch. The touch that closes it goes on to the play layer.
class NBGuideLayer : public Layer {
public:
    static NBGuideLayer* create() { return make<NBGuideLayer>(); }
    NBGuideLayer();

    /// The overlay must be a child of the play layer by now.
    void setLeadType(LeadType tip);

private:
    void lightCell(Vec2 cell);

    ClippingLayer* m_spotlight;
    NBGuideUI* m_tip;
};

} // namespace hexpot
