#pragma once

#include <string>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Image.h"

namespace hexpot {

/// The tutorial's tips. The first four teach a shot.
enum class LeadType { FirstShot = 0, RainbowBall = 1, FireBall = 2, MagicBall = 3, Save = 4, Wheel = 5, Boss = 6 };

/// The tutorial's tip and its pointing hand. It takes no touches.
class NBGuideUI : public Layer {
public:
    static NBGuideUI* create() { return make<NBGuideUI>(); }
    /// The file of a tip's picture, empty for none.
    static std::string pictureOf(LeadType tip);
    NBGuideUI();

    void setLeadType(LeadType tip);
    /// Shows the hand, tapping at that point.
    void setArmaturePosition(Vec2 position);

private:
    Image* m_tipPicture;
    Node* m_hand;
};

} // namespace hexpot
