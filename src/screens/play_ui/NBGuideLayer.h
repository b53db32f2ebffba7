#pragma once

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "screens/play_ui/NBGuideUI.h"

namespace hexpot {

class ClippingLayer;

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
