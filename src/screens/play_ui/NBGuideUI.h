#pragma once

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Image.h"

namespace hexpot {

/// The tutorial's tip and its pointing hand. It takes no touches.
class NBGuideUI : public Layer {
public:
    static NBGuideUI* create() { return make<NBGuideUI>(); }
    NBGuideUI();

    void setTipPicture(const std::string& picture) { m_tipPicture->setPicture(picture); }
    /// Shows the hand, tapping at that point.
    void setArmaturePosition(Vec2 position);

private:
    Image* m_tipPicture;
    Node* m_hand;
};

} // namespace hexpot
