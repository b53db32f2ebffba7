#pragma once

#include "screens/play_ui/PlayOffer.h"

namespace hexpot {

/// The item shop: three of an in-play item for gold, or one for a video. What is bought goes into the launcher.
class BuyPropItem : public PlayOffer {
public:
    static BuyPropItem* createBuy(ItemTag item) { return make<BuyPropItem>(item); }
    explicit BuyPropItem(ItemTag item);

private:
    void buy_init();
    Sprite* addItemPicture();

    void BuyProp() override;
    void declined() override;
    void onItemVideoButtonClicked() const;
    void videoBuyItem();

    ItemTag m_item;
};

} // namespace hexpot
