#pragma once

#include "screens/shop/PaintedDialog.h"

namespace hexpot {

/// The gold shop: the player's gold, and a video that pays more. It pays nothing itself, and only watches the purse.
class BuyJinbi : public PaintedDialog {
public:
    static BuyJinbi* createBuy(bool undimmed = false) { return make<BuyJinbi>(undimmed); }
    explicit BuyJinbi(bool undimmed);

private:
    void updateGold();
    void GetGold_animation(int count);

    Label* m_goldLabel;
    int m_shownGold;
};

} // namespace hexpot
