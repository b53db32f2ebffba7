/*
 * Checks that each reward popup shows its own picture and leaves by itself, and that gold flies to
 * the counter only on the map and outside play.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/Image.h"
#include "screens/shop/FakeMapHost.h"
#include "screens/shop/GetPropItem.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using RewardPopupTest = GameTest;

TEST_F(RewardPopupTest, EachItemShowsAPictureOfItsOwnAndGoesByItself) {
    using enum RewardPopupKind;
    std::set<const Picture*> pictures;
    for (const RewardPopupKind kind : {AddBall, Fire, Lava, Sprite, Rainbow, Magic}) {
        driver.show(GetPropItem::CreateProps(kind, 1));
        driver.wait(1.4f);
        // The insert succeeds only for a picture not seen before, so two kinds that share one fail
        // here.
        EXPECT_TRUE(pictures.insert(driver.widget<Image>("Image_fire_ball")->picture()).second);
        driver.wait(0.2f);
        EXPECT_FALSE(driver.find<GetPropItem>());
    }
}

TEST_F(RewardPopupTest, GoldGoesAtOnceAndFliesOnlyOnTheMap) {
    auto* map = driver.show(make<FakeMapHost>());
    map->addChild(GetPropItem::CreateProps(RewardPopupKind::Gold, 300));
    driver.show(GetPropItem::CreateProps(RewardPopupKind::Gold, 400));
    driver.step(2);
    playerData().m_inPlayScene = true;
    // The 400 was not added to the map and the 500 comes with the play flag set, so only the 300
    // may fly.
    map->addChild(GetPropItem::CreateProps(RewardPopupKind::Gold, 500));
    driver.step(2);

    EXPECT_THAT(map->goldFlights, testing::ElementsAre(300));
    EXPECT_FALSE(driver.find<GetPropItem>());
}

} // namespace
} // namespace hexpot
