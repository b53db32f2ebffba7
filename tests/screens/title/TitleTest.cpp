/*
 * Drives the launched game through its title screen: loading, the start button, the about popup,
 * the online countdown and the back key. Tests that tap a button first let loading finish with
 * waitForTitle, while the countdown test counts from the launch itself. The base's destructor
 * fails a test on bad-content lines left untaken, so a test that provokes them must take them.
 */
#include <algorithm>

#include "data/LvlHeaders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "screens/title/WyxAboutLayer.h"
#include "screens/title/WyxStartLayer.h"
#include "services/SceneFlow.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

class TitleTest : public GameTest {
protected:
    TitleTest() : GameTest(StartAt::Launch) {}

    // Works from the driver's log, so equal counts at two moments mean that nothing was loaded in
    // between.
    std::ptrdiff_t filesLoaded() const {
        return std::ranges::count_if(driver.logLines(), [](const auto& line) { return line.starts_with("loading "); });
    }
    // Falls back to -1, far from the expected countdowns, so a value that was never saved fails
    // the check.
    static float savedCountdown() { return Store::get().getFloat("FLOAT_FLOAT_ONLINE_TIME", -1); }
};

TEST_F(TitleTest, AColdStartShowsThePictureThenTheBarAndWithinTwoSecondsTheButton) {
    const Node* picture = driver.scene()->findNamed("qidognLogo");
    ASSERT_TRUE(picture);
    driver.step(2);
    EXPECT_TRUE(picture->isShown());
    EXPECT_TRUE(driver.isShown("ProgressBar_8"));
    EXPECT_FALSE(driver.isShown("Button_start"));

    driver.waitForTitle();
    EXPECT_GE(driver.frameCount(), 60);
    EXPECT_LE(driver.frameCount(), 100) << "this leaves too little of two seconds for starting the process";
    EXPECT_EQ(filesLoaded(), std::ssize(CCSVReader::getInstance()->parserCsvFile("gameEffect.csv")));
    EXPECT_FLOAT_EQ(driver.widget<LoadingBar>("ProgressBar_8")->percent(), 100);
    EXPECT_FALSE(driver.isShown("ProgressBar_8"));
    EXPECT_FALSE(driver.isShown("Image_BarBg"));
}

TEST_F(TitleTest, ALaterVisitShowsTheButtonAtOnceAndLoadsNothing) {
    driver.waitForTitle();
    const auto loaded = filesLoaded();
    const auto headers = LvlHeaders::getInstance()->getData();

    SceneFlow::showTitle();
    driver.step();
    EXPECT_TRUE(driver.isShown("Button_start"));
    EXPECT_FALSE(driver.scene()->findNamed("qidognLogo"));
    driver.wait(1);
    EXPECT_EQ(filesLoaded(), loaded);
    EXPECT_EQ(LvlHeaders::getInstance()->getData(), headers);
}

TEST_F(TitleTest, AnEmptyOrBrokenListOfArmaturesStillEndsWithTheButtonAndEverythingElseLoaded) {
    const TempFolder overrides;
    for (const char* list : {"", "title\nfile,sheet,texture\nno.ExportJson,no.plist,no.png\n"}) {
        overrides.write("gameEffect.csv", list);
        driver.restart(StartAt::Launch);
        // This comes after the restart and before the wait, so that the list is found here once
        // loading asks for it.
        Files::get().prependSearchPath(overrides.path());
        driver.waitFor("the start button", [&] { return driver.isShown("Button_start"); });
        EXPECT_FALSE(LvlHeaders::getInstance()->getData().empty());
        // The empty list must yield no bad content, and the broken one some. Taking the lines also
        // keeps the destructor from failing on them.
        EXPECT_EQ(driver.takeBadContent().empty(), *list == '\0');
    }
}

TEST_F(TitleTest, TheStartButtonLeavesOnceAndAsksForAnInterstitial) {
    driver.waitForTitle();
    int mapsBuilt = 0;
    SceneFlow::connect({.title = {}, .map = [&] { return ++mapsBuilt, Scene::create(); }, .level = {}});
    // Kept beforehand, because the second tap must land on the same spot even if the button has
    // gone by then.
    const Vec2 button = driver.widget("Button_start")->screenPosition();

    // The press alone sounds the click; a release away from the button does not act.
    driver.drag(button, {10, 1200});
    EXPECT_EQ(mapsBuilt, 0);
    EXPECT_EQ(driver.timesPlayed("sfx_click_generic.mp3"), 1);

    for (int tap = 0; tap < 2; ++tap) {
        driver.press(button);
        driver.release(button);
    }
    driver.step();
    EXPECT_EQ(mapsBuilt, 1);
    EXPECT_EQ(driver.host().interstitials, 1);
    EXPECT_FALSE(driver.find<WyxStartLayer>());
}

TEST_F(TitleTest, TheAboutPopupCoversTheButtonsUntilItIsClosed) {
    driver.waitForTitle();
    driver.tap("Button_brisquel_about");
    EXPECT_FALSE(driver.tryTap("Button_start"));
    EXPECT_FALSE(driver.tryTap("Button_brisquel_about"));
    driver.tap("Button_exit");
    EXPECT_FALSE(driver.find<WyxAboutLayer>());
}

TEST_F(TitleTest, TheOnlineCountdownRunsBySecondsAndIsSavedEveryTenSeconds) {
    driver.wait(10.5f);
    EXPECT_EQ(playerData().GetRewardItem(), 1);
    EXPECT_EQ(playerData().getItemTime(), 290);
    EXPECT_NEAR(savedCountdown(), 290, 1);

    playerData().setItemTime(990);
    // This reaches 19.5 seconds, short of the second save at 20, so 290 is still stored. One
    // second more passes it with the count near 980, and the tolerance covers a save before or
    // after that second's decrement.
    driver.wait(9);
    EXPECT_NEAR(savedCountdown(), 290, 1);
    driver.wait(1);
    EXPECT_NEAR(savedCountdown(), 981, 1);
}

TEST_F(TitleTest, TheBackKeyOnlySetsItsFlags) {
    driver.waitForTitle();
    // Cleared first, so that finding it set below proves that the key did it.
    playerData().setStartDaily(false);
    driver.pressBack();
    EXPECT_TRUE(playerData().isStartDaily());
    EXPECT_TRUE(Store::get().getBool("BOOL_BOOL_IS_EXIT", false));
    EXPECT_TRUE(Store::get().getBool("BOOL_BOOL_IS_EXIT_TAKS", false));
    EXPECT_TRUE(driver.isShown("Button_start"));
}

} // namespace
} // namespace hexpot
