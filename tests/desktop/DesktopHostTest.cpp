/*
 * Checks what the desktop shows in place of reward videos: a card that blocks input for three
 * seconds, pays 1000 gold, and is followed by a pause before the next. Payment is judged by the
 * player's gold, and the offer by the video buttons on the map and in the gold shop. The pause
 * tests move the clock by hand, so their sums depend on the moment of the first tap.
 */
#include "desktop/DesktopHost.h"

#include "app/host/AdAdapter.h"
#include "desktop/IntermissionCard.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "engine/storage/Store.h"
#include "screens/shop/BuyJinbi.h"
#include "services/Widgets.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;
using DesktopHostTest = GameTest;

TEST_F(DesktopHostTest, TheIntermissionHoldsInputForThreeSecondsAndPaysOnce) {
    // The driver's own host now has no video, so the offer below must come from the desktop's
    // host.
    driver.host().videoReady = false;
    connectDesktopHost();
    Button* button = driver.show(Button::create("ui/close"));
    button->setPosition({100, 100});
    bindButton(button, [] {});

    EXPECT_TRUE(AdAdapter::hasAwardVideo());
    AdAdapter::showAwardVideo(VideoType::Gold);
    driver.wait(2.9f);
    // A second request while the card is up must neither pay again nor start the three seconds
    // anew. At 3.1 seconds the gold has risen by 1000 once.
    AdAdapter::showAwardVideo(VideoType::Gold);
    EXPECT_FALSE(driver.tryTap(button));
    EXPECT_EQ(playerData().getGold(), 1000);

    driver.wait(0.2f);
    EXPECT_EQ(playerData().getGold(), 2000);
    EXPECT_TRUE(driver.tryTap(button));
    // Long enough for a second card, had one been queued, to run out and pay.
    driver.wait(4);
    EXPECT_EQ(playerData().getGold(), 2000);
}

class VideoPauseTest : public DesktopHostTest {
protected:
    void SetUp() override { connectDesktopHost(kPause); }

    /// Taps the map's +1000 button, if it shows, and sits through the card that it may bring. Returns when it tapped.
    std::chrono::microseconds tryMapVideo() {
        visitMap(driver);
        driver.wait(0.3f);
        // Read before the tap, so it marks when the video was asked for and not when its card had
        // gone.
        const std::chrono::microseconds tapped = Clock::get().now();
        if (driver.tryTap("Button_video")) {
            driver.wait(IntermissionCard::kSeconds + 0.2f);
        }
        return tapped;
    }

    bool goldShopOffersAVideo() {
        driver.tap("addGold_Button");
        driver.waitToSee<BuyJinbi>("the gold shop");
        driver.wait(1);
        return driver.tryTap("Button_video");
    }

    static constexpr std::chrono::seconds kPause = 300s;
    /// More than a visit to the map takes.
    static constexpr std::chrono::seconds kLittle = 30s;
};

TEST_F(VideoPauseTest, AfterAVideoTheNextIsReadyOnlyAfterThePause) {
    const auto played = tryMapVideo();
    EXPECT_EQ(playerData().getGold(), 2000);

    // The map keeps its button once shown, but no card comes.
    driver.tap("Button_video");
    driver.wait(IntermissionCard::kSeconds + 0.2f);
    EXPECT_EQ(playerData().getGold(), 2000);
    EXPECT_FALSE(goldShopOffersAVideo());

    // This is 270 seconds into the pause of 300, and the visit to the map fits into the 30 that
    // are left.
    Clock::get().advanceTo(played + kPause - kLittle);
    tryMapVideo();
    EXPECT_FALSE(driver.isShown("Button_video"));
    EXPECT_EQ(playerData().getGold(), 2000);

    Clock::get().advanceTo(played + kPause);
    EXPECT_TRUE(goldShopOffersAVideo());
    driver.wait(IntermissionCard::kSeconds + 0.2f);
    EXPECT_EQ(playerData().getGold(), 3000);
}

/// The pause counts the time that really passes, whatever the wall clock does under the game or between two runs.
TEST_F(VideoPauseTest, NoSettingOfTheWallClockShortensOrLengthensThePause) {
    const auto played = tryMapVideo();
    Clock::get().move(-24h);
    tryMapVideo();
    Clock::get().move(48h);
    tryMapVideo();
    EXPECT_EQ(playerData().getGold(), 2000);
    // The moves add up to -24 + 48 - 25 = -1 hour. The wall clock is now an hour behind, which is
    // why the times below are counted from played - 1h.
    Clock::get().move(-25h);

    driver.restart();
    connectDesktopHost(kPause);
    Clock::get().advanceTo(played - 1h + kPause - kLittle);
    tryMapVideo();
    EXPECT_EQ(playerData().getGold(), 2000);

    Clock::get().advanceTo(played - 1h + kPause);
    tryMapVideo();
    EXPECT_EQ(playerData().getGold(), 3000);
    // Set back just after a payment, the clock must not bring the next video any nearer.
    Clock::get().move(-24h);
    tryMapVideo();
    EXPECT_EQ(playerData().getGold(), 3000);
}

TEST_F(VideoPauseTest, ACardThatADamagedSaveSetsInTheFutureHoldsNoVideoBack) {
    // The stamp is stored as whole seconds since the epoch, here a day ahead. It has to be in the
    // save before the restart, as it is read from there.
    Store::get().setString("desktop_video_time",
                           std::to_string(std::chrono::floor<std::chrono::seconds>(Clock::get().now() + 24h).count()));
    Store::get().flush();
    driver.restart();
    connectDesktopHost(kPause);
    tryMapVideo();
    EXPECT_EQ(playerData().getGold(), 2000);
    // The video just played starts an ordinary pause, so 270 seconds later there is still no
    // second payment.
    Clock::get().advance(kPause - kLittle);
    tryMapVideo();
    EXPECT_EQ(playerData().getGold(), 2000);
}

} // namespace
} // namespace hexpot
