#pragma once

#include "engine/core/Notifications.h"
#include "screens/shop/PaintedDialog.h"

namespace hexpot {

/// Sells lives on the map: one for a video, or all of them for gold. It hides a level-start dialog beneath it.
class PowerLayer : public PaintedDialog {
public:
    static PowerLayer* CreatePower() { return make<PowerLayer>(); }
    PowerLayer();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void touchBtnBuy();
    void addOneLife();
    /// Closes the dialog once the lives are full.
    void addLife(int lives);
    void showLevelStartDialogs(bool visible);

    Subscription m_videoReward;
};

} // namespace hexpot
