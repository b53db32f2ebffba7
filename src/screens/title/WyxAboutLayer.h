/*
 * A popup that closes by leaving its parent and holds a SaveNotice::Covered just while it is on
 * screen.
 */
#pragma once

#include <optional>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "services/SaveNotice.h"

namespace hexpot {

/// The popup with the credits.
class WyxAboutLayer : public Layer {
public:
    static WyxAboutLayer* create() { return make<WyxAboutLayer>(); }
    WyxAboutLayer();

protected:
    void onEnter() override {
        m_covers.emplace();
        Layer::onEnter();
    }
    void onExit() override {
        m_covers.reset();
        Layer::onExit();
    }

private:
    void touchBtnExit() { removeFromParent(); }

    // Empty except between onEnter and onExit.
    std::optional<SaveNotice::Covered> m_covers;
};

} // namespace hexpot
