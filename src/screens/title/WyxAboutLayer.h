#pragma once

#include "data/Prelude.h"
#include "engine/scene/Layer.h"

namespace hexpot {

/// The popup with the credits.
class WyxAboutLayer : public Layer {
public:
    static WyxAboutLayer* create() { return make<WyxAboutLayer>(); }
    WyxAboutLayer();

private:
    void touchBtnExit() { removeFromParent(); }
};

} // namespace hexpot
