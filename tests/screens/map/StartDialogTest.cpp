/*
 * Tests the start dialog: what it shows, what boosters cost, and when a life, a booster or gold is
 * really spent. Choosing a booster without stock takes its price at once, putting it back or
 * leaving returns the gold, and a successful start makes the spending final. MapTest's `started`
 * tells whether a level was begun and with what, and playerData() tells what it cost. Tests that
 * use boosters call giveBoosters first, even with zeros, since without it lock_prop1 is shown in
 * place of add_ball.
 */
#include <set>

#include "engine/storage/Files.h"
#include "screens/map/MapTest.h"
#include "screens/shop/BuyJinbi.h"
#include "screens/shop/PowerLayer.h"

namespace hexpot {
namespace {

/// Runs on both forms of the dialog: the parameter is a level before or after potions unlock.
class StartDialogTest : public MapTest, public testing::WithParamInterface<int> {
protected:
    StartDialogTest() {
        standAt(level);
        // A red potion in stock could be chosen by itself at level 37, and the LevelStart values
        // expected below name no potion.
        playerData().setMagic1(0);
    }

    void open() {
        visitMap(driver);
        openLevel(driver, level);
    }

    /// A tap that no frame follows.
    void touch(std::string_view widget) {
        const Vec2 point = driver.widget(widget)->screenPosition();
        driver.press(point);
        driver.release(point);
    }

    const int level = GetParam();
};

INSTANTIATE_TEST_SUITE_P(BothForms, StartDialogTest, testing::Values(30, 37));

TEST_P(StartDialogTest, ShowsTheLevelAndStartsItOnlyOnceItsFileIsRead) {
    playerData().setLvStar(level, 2);
    visitMap(driver);
    driver.tap(levelButton(driver, level));
    EXPECT_EQ(driver.find<StartDialog>()->name(), level < kPotionUnlockLevel ? "StartLevel" : "LockLevel");
    EXPECT_EQ(text("level_num"), std::to_string(level));
    EXPECT_TRUE(driver.isShown("star2"));
    EXPECT_FALSE(driver.isShown("star3"));
    EXPECT_TRUE(driver.isShown("lock_prop1"));
    EXPECT_FALSE(driver.isShown("add_ball"));

    driver.wait(0.35f);
    driver.forgetSounds();
    // Too early, as the level's file is not read yet: the touch makes no sound, and the single
    // entry in `started` below comes from the later tap.
    touch("star_button");
    driver.wait(0.2f);
    EXPECT_TRUE(driver.sounds().empty());
    driver.tap("star_button");
    EXPECT_EQ(started, std::vector{LevelStart{.level = level}});
    EXPECT_EQ(playerData().getLife(), 9);
    // Going from the full 10 lives to 9 starts the clock for the next life.
    EXPECT_EQ(playerData().getLastLifeTime(), BubbleDataMgr::getCurrentTime());
    EXPECT_FALSE(playerData().getShow_WinLayer());
}

TEST_P(StartDialogTest, ABoosterWithoutStockCostsExactlyItsPrice) {
    giveBoosters(0, 0, 0);
    open();
    for (const auto& [button, price] : {std::pair{"add_ball", 2000}, {"fire_ball", 2000}, {"magic_ball", 3000}}) {
        // For a price of 2000, gold goes from 2000 to 0 and back, as the second tap undoes the
        // purchase. With 1999 nothing is taken and BuyJinbi opens.
        playerData().setGold(price);
        driver.tap(button);
        EXPECT_EQ(playerData().getGold(), 0) << button;
        driver.tap(button);
        EXPECT_EQ(playerData().getGold(), price) << button;

        playerData().setGold(price - 1);
        driver.tap(button);
        EXPECT_EQ(playerData().getGold(), price - 1) << button;
        ASSERT_EQ(count<BuyJinbi>(), 1U) << button;
        driver.find<BuyJinbi>()->removeFromParent();
    }
}

TEST_P(StartDialogTest, GoldComesBackOnceHoweverTheDialogGoesAway) {
    giveBoosters(0, 0, 0);
    playerData().setGold(5000);
    const std::vector<std::function<void()>> waysOut{[&] { driver.tap("close"); }, [&] { driver.pressBack(); },
                                                     [&] { driver.restart(); }};
    for (const auto& leave : waysOut) {
        open();
        driver.tap("add_ball");
        driver.tap("magic_ball");
        // 2000 + 3000 use up the 5000. Gold is not set again between rounds, so a missing or
        // doubled refund also upsets the next round.
        ASSERT_EQ(playerData().getGold(), 0);
        leave();
        driver.showEmptyScene();
        EXPECT_EQ(playerData().getGold(), 5000);
    }
}

TEST_P(StartDialogTest, StartingSpendsOneLifeAndTheBoostersWhateverElseIsTouchedInThatFrame) {
    giveBoosters(2, 0, 0);
    playerData().setGold(2500);
    open();
    EXPECT_TRUE(driver.isShown("prop1_choice"));
    driver.tap("Layer_No_FIRE");
    // After the first start, the same frame brings a second start, a tap that would put the fire
    // booster back for 2000 gold, and two ways out. None of them may count.
    for (const char* widget : {"star_button", "star_button", "fire_ball", "close"}) {
        touch(widget);
    }
    driver.pressBack();
    driver.step(2);
    EXPECT_EQ(started, (std::vector{LevelStart{.level = level, .addTen = true, .lava = true}}));
    EXPECT_EQ(playerData().getLife(), 9);
    EXPECT_EQ(playerData().getTenBallNumber(), 1);
    EXPECT_EQ(playerData().getGold(), 500);
}

TEST_P(StartDialogTest, WithoutALifeNothingIsSpent) {
    giveBoosters(0, 1, 0);
    playerData().setLife(0);
    // Starts the wait for a life now, so that none has come back by the time the button is tapped.
    playerData().setLastTime(BubbleDataMgr::getCurrentTime());
    open();
    driver.tap("star_button");
    EXPECT_EQ(count<PowerLayer>(), 1U);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(playerData().getLavaNum(), 1);
}

TEST_P(StartDialogTest, ALevelThatTheLoaderRefusesConsumesNothing) {
    const TempFolder levels;
    // Level 30 gives Level_030.csv; one leading zero is enough because both parameters have two
    // digits. The folder goes to the front of the search path, so this text is found before the
    // real level.
    levels.write("LevelData/Level_0" + std::to_string(level) + ".csv", "not a level\n");
    Files::get().prependSearchPath(levels.path());
    giveBoosters(0, 1, 0);
    open();
    driver.tap("star_button");
    EXPECT_FALSE(driver.takeBadContent().empty());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(playerData().getLife(), 10);
    EXPECT_EQ(playerData().getLavaNum(), 1);
}

TEST_P(StartDialogTest, OneBoosterInStockIsOfferedAtRandom) {
    giveBoosters(4, 0, 1);
    visitMap(driver);
    std::set<bool> elfOffered;
    for (int opening = 0; opening < 12; ++opening) {
        openLevel(driver, level);
        EXPECT_NE(driver.isShown("prop1_choice"), driver.isShown("prop3_choice"));
        EXPECT_NE(driver.isShown("prop1_choice"), driver.isShown("Layer_AddBall"));
        EXPECT_TRUE(driver.isShown("Layer_No_FIRE"));
        // With even odds, 12 openings would show the same booster throughout in about 1 of 2048
        // runs.
        elfOffered.insert(driver.isShown("prop3_choice"));
        driver.tap("close");
    }
    EXPECT_EQ(elfOffered.size(), 2U);
}

TEST_P(StartDialogTest, TheMapHoldsOneDialogAndNoneBelowLevelOne) {
    SelectLevel* map = visitMap(driver);
    map->Show_StartLevelByLevel(0);
    EXPECT_EQ(count<StartDialog>(), 0U);
    map->showBaoLevel();
    // A dialog is already open, so this request changes neither its level nor the current level.
    map->Show_StartLevelByLevel(3);
    ASSERT_EQ(count<StartDialog>(), 1U);
    EXPECT_EQ(driver.find<StartDialog>()->level(), level);
    EXPECT_EQ(playerData().getCurrentLv(), level);
}

} // namespace
} // namespace hexpot
