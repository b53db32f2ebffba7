/*
 * Offers a pack of one item during play, for gold or for watching a video, on top of the buttons
 * and flow of PlayOffer. A purchase adds the pack to the stock here, whereas a video's reward has
 * been added before videoBuyItem runs. Both then let the play screen show the effect, if there is
 * one.
 */
#include "screens/play_ui/BuyPropItem.h"

#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "data/BubbleDataMgr.h"
#include "services/PlayHost.h"

namespace hexpot {
namespace {

// The shop's pictures state both numbers.
constexpr int kPackPrice = 3000;
constexpr int kPackSize = 3;

/// By ItemTag.
constexpr std::array<const char*, kItemTags.size()> kItemPictures{
    "newres/reward_rainbow.png", "newres/reward_firee_ball.png", "newres/reward_magic_ball.png"};

// As fractions of the background.
constexpr Vec2 kUpperItemPlace{0.18f, 0.61f};
constexpr float kButtonColumn = 0.77f;
/// In heights of the item's picture.
constexpr float kRowPitch = 1.35f;

} // namespace

BuyPropItem::BuyPropItem(ItemTag item)
    : PlayOffer({.name = "BuyPropItem",
                 .background = "newres/bg_buyitem.png",
                 .dimmerOpacity = 102,
                 .buyPicture = "newres/btn_buy.png",
                 .price = kPackPrice,
                 .videoNotification = kVideoRewardItem}),
      m_item(item) {
    // The layout is measured from the background, which exists only once the PlayOffer base has
    // been built.
    buy_init();
}

void BuyPropItem::buy_init() {
    const Size size = background()->contentSize();
    Sprite* upper = addItemPicture();
    upper->setPosition(size.at(kUpperItemPlace));
    Sprite* lower = addItemPicture();
    // Both pictures are the same size, so a pitch of 1.35 heights leaves a gap of 0.35: 35 for a
    // picture 100 high.
    lower->setPosition(upper->position() - Vec2{0, kRowPitch * upper->contentSize().height});

    const float buttonX = kButtonColumn * size.width;
    placeButtons({buttonX, upper->position().y}, {buttonX, lower->position().y});
    // The first callback starts the video when the button is tapped; the second answers once its
    // reward has arrived.
    offerVideo([this] { onItemVideoButtonClicked(); }, [this] { videoBuyItem(); });
}

Sprite* BuyPropItem::addItemPicture() {
    // The tag is used as an index unchecked, so the picture table must keep the order of ItemTag.
    Sprite* picture = Sprite::create(kItemPictures[static_cast<std::size_t>(m_item)]);
    background()->addChild(picture);
    return picture;
}

void BuyPropItem::BuyProp() {
    // The stock grows before the play screen is told, and does so even when there is no play
    // screen.
    playerData().setItemNumByTag(m_item, playerData().getItemNumByTag(m_item) + kPackSize);
    if (auto* play = host<PlayHost>()) {
        play->Item_Buy_effect(m_item);
    }
}

void BuyPropItem::onItemVideoButtonClicked() const {
    AdAdapter::showAwardVideo(videoTypeFor(m_item));
}

void BuyPropItem::videoBuyItem() {
    // The video's reward is in stock already.
    if (auto* play = host<PlayHost>()) {
        // Adding to the stock here would count the reward twice.
        play->Item_Buy_effect(m_item);
        removeFromParent();
    }
}

void BuyPropItem::declined() {
    if (auto* play = host<PlayHost>()) {
        play->back_use_item_ball();
    }
}

} // namespace hexpot
