/*
 * Plays the item shop and the offer to continue over the fake play layer, and checks what each
 * costs, gives and tells its host. A test sets the gold, adds a dialog to the host with open and
 * taps its buttons by name; the outcome is then read from the player data and from the lists the
 * host keeps. The expected numbers build on a player who starts with 1000 gold and one of each
 * item.
 */
#include "screens/play_ui/BuyPropItem.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/OverPlayTest.h"
#include "screens/shop/BuyJinbi.h"

namespace hexpot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using OffersTest = OverPlayTest;

TEST_F(OffersTest, TheItemShopSellsThreeAtExactlyItsPriceAndStaysOpen) {
    for (const ItemTag item : kItemTags) {
        // 6000 pays for two purchases of 3000 with nothing left. Each adds three to the one in
        // stock, so the count ends at 1 + 3 + 3 = 7.
        playerData().setGold(6000);
        open(BuyPropItem::createBuy(item));
        driver.tap("Button_buy");
        driver.tap("Button_buy");
        EXPECT_EQ(playerData().getGold(), 0);
        EXPECT_EQ(playerData().getItemNumByTag(item), 7);
        // Taking the list with std::exchange also empties it, so the next item starts from no
        // entries.
        EXPECT_THAT(std::exchange(host->loadedItems, {}), ElementsAre(item, item));

        driver.tap("Button_close");
        EXPECT_THAT(std::exchange(host->calls, {}), ElementsAre("unload"));
        EXPECT_FALSE(driver.find<BuyPropItem>());
    }
}

TEST_F(OffersTest, AVideoGivesOneItemAndClosesTheShop) {
    for (const ItemTag item : kItemTags) {
        open(BuyPropItem::createBuy(item));
        driver.tap("Button_video");
        driver.closeVideo();
        EXPECT_EQ(playerData().getItemNumByTag(item), 2);
        EXPECT_THAT(std::exchange(host->loadedItems, {}), ElementsAre(item));
        EXPECT_FALSE(driver.find<BuyPropItem>());
    }
    EXPECT_EQ(playerData().getGold(), 1000);
}

TEST_F(OffersTest, AContinueCostsExactlyItsPrice) {
    playerData().setGold(1000);
    open(GameRebirth::createBuy({}));
    driver.tap("Button_buy");
    EXPECT_EQ(playerData().getGold(), 0);
    EXPECT_THAT(host->calls, ElementsAre("continue"));
    EXPECT_FALSE(driver.find<GameRebirth>());
}

TEST_F(OffersTest, OneVideoContinuesOnceThoughAnOfferOfAnEarlierLevelIsStillAlive) {
    open(GameRebirth::createBuy({}));
    // The fixture's RefPtr keeps the first host, and with it the first offer, alive after its
    // scene has gone. Two offers therefore exist when the video ends, and only the one on show may
    // act on it.
    driver.showEmptyScene();
    auto* nextLevel = driver.show(make<FakePlayHost>());
    nextLevel->addChild(GameRebirth::createBuy({}));

    driver.tap("Button_video");
    driver.closeVideo();
    EXPECT_THAT(nextLevel->calls, ElementsAre("continue"));
    EXPECT_THAT(host->calls, IsEmpty());
    EXPECT_EQ(playerData().getGold(), 1000);
}

TEST_F(OffersTest, TheContinueOfferWaitsAndDecliningHandsTheCountsBack) {
    const BubbleNum counts{1, 2, 3, 4, 5};
    open(GameRebirth::createBuy(counts));
    driver.wait(60);
    driver.tap("Button_close");
    EXPECT_THAT(host->declinedWith, ElementsAre(counts));
    EXPECT_THAT(host->calls, IsEmpty());
    EXPECT_FALSE(driver.find<GameRebirth>());
}

TEST_F(OffersTest, OneGoldShortOpensTheGoldShopOverTheOfferAndBuysNothing) {
    const auto fallShort = [this](Node* offer, int gold) {
        playerData().setGold(gold);
        open(offer);
        driver.tap("Button_buy");
        ASSERT_TRUE(driver.find<BuyJinbi>());
        EXPECT_EQ(driver.find<BuyJinbi>()->parent(), offer);
        // The gold shop is a child of the offer and covers it, so the offer's own buy button must
        // be out of reach.
        EXPECT_FALSE(driver.tryTap("Button_buy"));
        EXPECT_EQ(playerData().getGold(), gold);
        // Removing the offer takes the gold shop with it, so the next round cannot find the shop
        // of this one.
        offer->removeFromParent();
    };
    fallShort(BuyPropItem::createBuy(ItemTag::Fire), 2999);
    fallShort(GameRebirth::createBuy({}), 999);
    EXPECT_EQ(playerData().getItemNumByTag(ItemTag::Fire), 1);
    EXPECT_THAT(host->calls, IsEmpty());
}

TEST_F(OffersTest, StrayTouchesBuyNothingAndNeverReachTheBoard) {
    driver.host().videoReady = false;
    open(GameRebirth::createBuy({}));
    driver.tapAt(driver.widget("Button_video")->screenPosition());
    // The finger goes down on the buy button but comes up far from it, which must not count as a
    // tap.
    driver.drag(driver.widget("Button_buy")->screenPosition(), {10, 10});
    tapAllRound();
    EXPECT_EQ(driver.host().videos, 0);
    EXPECT_EQ(playerData().getGold(), 1000);
    EXPECT_EQ(host->touches, 0);
}

} // namespace
} // namespace hexpot
