/*
 * Finds the saved count that belongs to a gift in a table, and puts the gift's popup on a screen.
 * Granting and announcing are separate steps, so a caller that wants both must call both.
 */
#include "screens/shop/Gifts.h"

#include "screens/shop/GetPropItem.h"
#include "screens/shop/Stock.h"

namespace hexpot {
namespace {

struct GiftStock {
    RewardPopupKind gift;
    Stock stock;
};

constexpr std::array<GiftStock, 6> kStocks{{
    {RewardPopupKind::AddBall, kExtraBallsStock},
    {RewardPopupKind::Lava, kLavaStock},
    {RewardPopupKind::Sprite, kSpriteStock},
    {RewardPopupKind::Rainbow, {&BubbleDataMgr::getRainBowBallNumber, &BubbleDataMgr::setRainBowBallNumber}},
    {RewardPopupKind::Fire, {&BubbleDataMgr::setFireBallNumber, &BubbleDataMgr::setFireBallNumber}},
    {RewardPopupKind::Magic, {&BubbleDataMgr::getMagicBallNumber, &BubbleDataMgr::setMagicBallNumber}},
}};

} // namespace

void grantGift(RewardPopupKind gift) {
    // A kind without a row, such as Gold, is ignored silently.
    if (const auto row = std::ranges::find(kStocks, gift, &GiftStock::gift); row != kStocks.end()) {
        row->stock.add(1);
    }
}

void announceGift(Node* screen, RewardPopupKind gift) {
    screen->addChild(GetPropItem::CreateProps(gift, 1));
}

} // namespace hexpot
