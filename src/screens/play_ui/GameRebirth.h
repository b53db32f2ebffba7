#pragma once

#include "screens/play_ui/PlayOffer.h"

namespace hexpot {

/// The continue offer: three more shots, for gold or for a video, when a level has run out. It waits for ever.
class GameRebirth : public PlayOffer {
public:
    /// The counts go back to the play layer if the offer is declined.
    static GameRebirth* createBuy(BubbleNum counts) { return make<GameRebirth>(counts); }
    explicit GameRebirth(BubbleNum counts);

private:
    void BuyProp() override { fuhuo(); }
    void declined() override;
    static void onReviveVideoButtonClicked();
    /// Sets the level going again.
    void fuhuo();

    BubbleNum m_counts;
};

} // namespace hexpot
