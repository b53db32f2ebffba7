/*
 * Builds the gold shop and then polls the player's gold on a short timer. The video button only
 * asks for a video; a reward shows up here as a rise in the player data, whoever paid it. That
 * rise updates the counter and, outside the play scene, opens a reward popup.
 */
#include "screens/shop/BuyJinbi.h"

#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "screens/shop/GetPropItem.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr int kDimmerOpacity = 102;
constexpr float kCounterTick = 0.02f;
// The popup gets this count whatever the size of the rise.
constexpr int kCoinsShown = 35;

// As fractions of the background.
constexpr Vec2 kCoinPlace{0.5f, 0.75f};
constexpr Vec2 kClosePlace{0.93f, 0.8f};
constexpr Vec2 kVideoPlace{0.75f, 0.44f};

constexpr Vec2 kCounterFromCoin{15, -5};

} // namespace

BuyJinbi::BuyJinbi(bool undimmed)
    : PaintedDialog({.dimmerOpacity = undimmed ? 0 : kDimmerOpacity, .holdsPopupFlag = false}, "newres/bg_shop.png"),
      m_goldLabel(Label::create("0", "newres/showMagicBubble.fnt")),
      m_shownGold(playerData().getGold()) {
    setName("BuyJinbi");
    Sprite* coin = Sprite::create("newres/UIBuy_gold_6yuan_gold.png");
    // The coin hangs left of its place and the counter starts to the right of it, so a longer
    // number grows away from the coin.
    coin->setAnchor({1, 0.5f});
    coin->setPosition(place(kCoinPlace));
    background()->addChild(coin);

    m_goldLabel->setName("Label_shop_gold");
    m_goldLabel->setAnchor({0, 0.5f});
    m_goldLabel->setPosition(coin->position() + kCounterFromCoin);
    m_goldLabel->setNumber(m_shownGold);
    background()->addChild(m_goldLabel);

    addCloseButton(place(kClosePlace), [this] { removeFromParent(); });
    addVideoButton(place(kVideoPlace))->setTouchHandler(clickActAndPulse([] {
        AdAdapter::showAwardVideo(VideoType::Gold);
    }));
    schedule(kCounterTick, [this](float) { updateGold(); });
}

void BuyJinbi::updateGold() {
    if (const int gold = playerData().getGold(); gold > m_shownGold) {
        // Storing the new amount first makes each rise count once; otherwise every tick would add
        // another popup.
        m_shownGold = gold;
        m_goldLabel->setNumber(gold);
        GetGold_animation(kCoinsShown);
    }
}

void BuyJinbi::GetGold_animation(int count) {
    if (!playerData().m_inPlayScene) {
        // The popup goes to the parent, not to this dialog, so closing the shop does not take it
        // away.
        parent()->addChild(GetPropItem::CreateProps(RewardPopupKind::Gold, count));
    }
}

} // namespace hexpot
