#include "desktop/DesktopHost.h"

#include "app/host/AdAdapter.h"
#include "services/Widgets.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using DesktopHostTest = GameTest;

TEST_F(DesktopHostTest, TheIntermissionHoldsInputForThreeSecondsAndPaysOnce) {
    driver.host().videoReady = false;
    connectDesktopHost();
    Button* button = driver.show(Button::create("ui/close"));
    button->setPosition({100, 100});
    bindButton(button, [] {});

    EXPECT_TRUE(AdAdapter::hasAwardVideo());
    AdAdapter::showAwardVideo(VideoType::Gold);
    driver.wait(2.9f);
    AdAdapter::showAwardVideo(VideoType::Gold);
    EXPECT_FALSE(driver.tryTap(button));
    EXPECT_EQ(playerData().getGold(), 1000);

    driver.wait(0.2f);
    EXPECT_EQ(playerData().getGold(), 2000);
    EXPECT_TRUE(driver.tryTap(button));
    driver.wait(4);
    EXPECT_EQ(playerData().getGold(), 2000);
}

} // namespace
} // namespace hexpot
