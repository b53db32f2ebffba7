/*
 * Checks the potion workshop from the bubbles a brew takes to the potion used in a level. Tests
 * set the bubbles and gold, open the workshop on the map and drive it by taps, while brews end
 * through jumps of the clock. Two kinds of jump matter: skip lets time pass that a brew must
 * count, while moveClock changes the clock as a player might, and the time left must not follow
 * it. Many tests tap twice in quick succession, because the same button can first start a brew and
 * then sell its finish.
 */
#include "screens/map/LockLevel.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/shop/BuyJinbi.h"
#include "screens/shop/MagicExplain.h"
#include "screens/shop/MagicLock.h"
#include "screens/shop/MagicSchool.h"
#include "support/ScreenTest.h"

namespace hexpot {
namespace {

using testing::HasSubstr;

// One past the level that unlocks potions, so the special first closing at that level does not get
// in the way.
constexpr int kLevel = 36;

class WorkshopTest : public ScreenTest {
protected:
    // Starts without a red potion, so that a stock of one later on must come from a brew.
    WorkshopTest() { playerData().setMagic1(0); }

    static void setBubbles(int each) {
        playerData().setRedNumber(each);
        playerData().setYellowNumber(each);
        playerData().setBlueNumber(each);
    }

    static void brew(Potion potion) {
        // Gives exactly what the recipe takes, so the potion's own bubbles are used up once the
        // brew has started.
        setBubbles(recipeOf(potion).bubbles);
        ASSERT_TRUE(startBrew(potion));
    }

    void openWorkshop(int level = kLevel) {
        standAt(level);
        visitMap(driver);
        tap("magic_school");
    }

    /// Time for the brew to end, with no step in which a dialog could notice it.
    static void endBrewUnnoticed() { Clock::get().advance(90min); }

    /// A tap that falls between two steps.
    void tapAtOnce(std::string_view widget) {
        const Vec2 point = driver.widget(widget)->screenPosition();
        driver.press(point);
        driver.release(point);
    }
};

// One row of expected values for a potion. They are written out and not taken from recipeOf, so
// that a change to a recipe shows up as a failure.
struct Recipe {
    Potion potion;
    std::string colour;
    const char* icon;
    const char* recipeButton;
    int bubbles;
    std::chrono::minutes time;
    int price;
};

class RecipeTest : public WorkshopTest, public testing::WithParamInterface<Recipe> {
protected:
    const Recipe& recipe = GetParam();
};

TEST_P(RecipeTest, TakesExactlyItsBubblesAndItsTime) {
    // One bubble short: the button is dim and a tap on it starts nothing.
    setBubbles(recipe.bubbles - 1);
    openWorkshop();
    EXPECT_FALSE(driver.widget(recipe.colour + "_button")->isBright());
    tap(recipe.colour + "_button");
    EXPECT_FALSE(runningBrew());

    setBubbles(recipe.bubbles);
    tap(recipe.colour + "_button");
    EXPECT_TRUE(isBrewing(recipe.potion));
    EXPECT_EQ(text(recipe.colour + "_Num"), "0");

    // Times are measured from the saved start and not from now, so the steps taken by the taps do
    // not shift them. For red, half of 30 minutes is 15 and the bar stands at 50 percent.
    const std::chrono::seconds start{playerData().getStartMagic()};
    Clock::get().advanceTo(start + recipe.time / 2);
    driver.wait(kTicks);
    EXPECT_FLOAT_EQ(driver.widget<LoadingBar>("ProgressBar")->percent(), 50);
    // With one second to go the potion must not be in stock yet.
    Clock::get().advanceTo(start + recipe.time - 1s);
    driver.wait(kTicks);
    EXPECT_EQ(text("magicTimeFnt"), "00:00:01");
    EXPECT_EQ(potionsInStock(recipe.potion), 0);

    skip(1s);
    EXPECT_EQ(text(recipe.colour + "_get"), "1/1");
    EXPECT_TRUE(driver.isShown(recipe.colour + "_get"));
    EXPECT_FALSE(driver.isShown("Fast_win"));
}

TEST_P(RecipeTest, FinishingCostsExactlyItsPriceInEitherDialog) {
    openWorkshop();
    for (const bool fromRecipe : {false, true}) {
        SCOPED_TRACE(fromRecipe);
        brew(recipe.potion);
        playerData().setGold(recipe.price - 1);
        driver.wait(kTicks);
        // With too little gold the picture is named after the price in thousands, jiage_2 for
        // 2000. With enough gold its name holds the full price.
        EXPECT_THAT(picture("Image_33"), HasSubstr("jiage_" + std::to_string(recipe.price / 1000)));
        if (fromRecipe) {
            tap(recipe.icon);
        }
        const char* finish = fromRecipe ? recipe.recipeButton : "Fast_win";
        tap(finish);
        EXPECT_EQ(count<BuyJinbi>(), 1U);
        EXPECT_EQ(playerData().getGold(), recipe.price - 1);
        // Being sent to the gold shop must leave the brew running.
        EXPECT_TRUE(isBrewing(recipe.potion));

        tap("Button_close");
        playerData().setGold(recipe.price);
        // The dialog needs a step to notice the gold and change its price picture.
        driver.wait(kTicks);
        EXPECT_THAT(picture("Image_33"), HasSubstr(std::to_string(recipe.price)));
        tap(finish);
        EXPECT_EQ(playerData().getGold(), 0);
        EXPECT_EQ(potionsInStock(recipe.potion), 1);
        EXPECT_EQ(count<MagicExplain>(), 0U);
        // Empties the stock again, so the second round also expects exactly one potion.
        consumePotion(recipe.potion);
    }
}

// The colour becomes the end of each test's name, so a failure tells which potion it concerns.
INSTANTIATE_TEST_SUITE_P(Potions, RecipeTest,
                         testing::Values(Recipe{Potion::Red, "red", "ico_bg1", "red_button_5", 80, 30min, 2000},
                                         Recipe{Potion::Yellow, "yellow", "ico_bg2", "yellow_button", 160, 60min, 3000},
                                         Recipe{Potion::Blue, "blue", "ico_bg3", "blue_button", 200, 90min, 4000}),
                         [](const auto& row) { return row.param.colour; });

TEST_F(WorkshopTest, IsLockedBeforeLevel35) {
    standAt(kPotionUnlockLevel - 1);
    visitMap(driver);
    // Both buttons must close the dialog and clear the flag, or the next tap on the workshop could
    // not open it.
    for (const char* button : {"Button_lock_magic_yes", "lock_magic_Close"}) {
        tap("magic_school");
        EXPECT_EQ(count<MagicLock>(), 1U);
        tap(button);
        EXPECT_EQ(count<MagicLock>(), 0U);
        EXPECT_FALSE(playerData().getShow_WinLayer());
    }
}

TEST_F(WorkshopTest, ABrewThatHasJustEndedCostsNothingAndPaysOnce) {
    playerData().setGold(9000);
    openWorkshop();
    for (const bool fromRecipe : {false, true}) {
        brew(Potion::Red);
        driver.wait(kTicks);
        if (fromRecipe) {
            tap("ico_bg1");
        }
        // The clock is past the end, but the dialog has had no step and still offers to finish for
        // gold. The first tap must hand over the potion for free, and the second must not pay
        // again.
        endBrewUnnoticed();
        tapAtOnce(fromRecipe ? "red_button_5" : "Fast_win");
        tapAtOnce(fromRecipe ? "red_button_5" : "Fast_win");
        driver.wait(kTicks);
        EXPECT_EQ(playerData().getGold(), 9000);
        EXPECT_EQ(potionsInStock(Potion::Red), 1);
        consumePotion(Potion::Red);
    }
}

TEST_F(WorkshopTest, ADoubleTapOnBrewSpendsNoGold) {
    playerData().setGold(9000);
    setBubbles(400);
    openWorkshop();
    tapAtOnce("red_button");
    // The brew has begun by now, so this tap could be taken as a wish to finish it for gold. 400 -
    // 80 = 320 bubbles show that only one brew was paid for.
    tapAtOnce("red_button");
    EXPECT_EQ(playerData().getGold(), 9000);
    EXPECT_EQ(bubblesFor(Potion::Red), 320);
    EXPECT_EQ(count<MagicExplain>(), 0U);
}

TEST_F(WorkshopTest, ADoubleTapOnARecipeSpendsNoGoldButALaterTapDoes) {
    setBubbles(80);
    playerData().setGold(2000);
    openWorkshop();
    tap("ico_bg1");
    tap("red_button_5");
    // The button now sells the finish, but this tap follows too soon after the first and must be
    // ignored. Half a second later the same tap is meant and costs 2000.
    tap("red_button_5");
    EXPECT_TRUE(isBrewing(Potion::Red));
    driver.wait(0.5f);
    tap("red_button_5");
    EXPECT_EQ(playerData().getGold(), 0);
}

TEST_F(WorkshopTest, WhileOnePotionBrewsTheOthersLeadToItsRecipe) {
    setBubbles(400);
    openWorkshop();
    tap("ico_bg2");
    driver.tap("yellow_button");
    // The layer that shows the running brew must stand at the yellow potion, the second in the
    // row.
    EXPECT_EQ(driver.widget("potion_layer")->position(), driver.widget("potion_item2")->position());
    tap("close");

    // Blue has enough bubbles, but only one brew runs at a time, so the tap leads to the recipe of
    // yellow.
    tap("blue_button");
    EXPECT_EQ(driver.find<MagicExplain>()->potion(), Potion::Yellow);
    tap("close");
    tap("ico_bg1");
    tap("red_button_5");
    // The recipe of red must give way to that of yellow and not stay open beneath it.
    ASSERT_EQ(count<MagicExplain>(), 1U);
    EXPECT_EQ(driver.find<MagicExplain>()->potion(), Potion::Yellow);
    // Red and blue still have their 400 each, so neither refused tap took bubbles.
    EXPECT_EQ(bubblesFor(Potion::Red) + bubblesFor(Potion::Blue), 800);
}

TEST_F(WorkshopTest, YellowWithTooFewBubblesLeavesOnlyTheRecipeOfTheRunningBrew) {
    // This leaves 80 yellow bubbles where the recipe wants 160, so the tap on yellow could not
    // brew even if nothing else were running.
    brew(Potion::Red);
    openWorkshop();
    tap("yellow_button");
    EXPECT_EQ(count<MagicSchool>(), 0U);
    ASSERT_EQ(count<MagicExplain>(), 1U);
    EXPECT_EQ(driver.find<MagicExplain>()->potion(), Potion::Red);
}

TEST_F(WorkshopTest, ABrewKeepsItsTimeWhenTheClockIsSetBack) {
    setBubbles(80);
    openWorkshop();
    tap("red_button");
    skip(10min);
    // Ten of 30 minutes have passed, plus a few steps, so a little under 20 remain. The cut text
    // allows for up to ten seconds of such steps.
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:19:5"));
    moveClock(-2h);
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:19:5"));
    // This puts the clock two hours ahead of where it began, far beyond the end of the brew, and
    // must still not finish it.
    moveClock(4h);
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:19:5"));
    tap("ico_bg1");
    EXPECT_THAT(text("BitmapLabel_timeless"), HasSubstr("00:19:5"));
    skip(20min);
    EXPECT_EQ(potionsInStock(Potion::Red), 1);
}

TEST_F(WorkshopTest, ABrewKeepsItsTimeWhenTheClockIsSetBackWhileNoDialogShowsIt) {
    setBubbles(80);
    openWorkshop();
    tap("red_button");
    tap("close");
    // Time passes and the clock changes with only the map on the screen, so the brew has to be
    // kept up without its dialogs.
    skip(10min);
    moveClock(-2h);
    openWorkshop();
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:19:5"));
}

TEST_F(WorkshopTest, ABrewKeepsItsTimeWhenTheClockIsSetBackADayAndRightAgainWithTheMapUp) {
    setBubbles(80);
    openWorkshop();
    tap("red_button");
    skip(10min);
    tap("close");
    moveClock(-24h);
    // Opening the workshop lets it see the slow clock. When the clock is put right afterwards,
    // that day must not be counted as brewing time.
    tap("magic_school");
    tap("close");
    moveClock(24h);
    tap("magic_school");
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:19:5"));
    EXPECT_EQ(potionsInStock(Potion::Red), 0);
}

TEST_F(WorkshopTest, ABrewKeepsItsTimeWhenTheGameStartsWithTheClockADaySlowAndThenRight) {
    setBubbles(80);
    openWorkshop();
    tap("red_button");
    skip(28min);
    // Moved without a step before the restart, so the game first meets the slow clock when it
    // starts.
    Clock::get().move(-24h);
    driver.restart();
    openWorkshop();
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:01:5"));

    Clock::get().move(24h);
    driver.restart();
    openWorkshop();
    // The restarts have used up more of the last two minutes, so only the minute is compared.
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:01:"));
    EXPECT_EQ(potionsInStock(Potion::Red), 0);
    skip(2min);
    EXPECT_EQ(potionsInStock(Potion::Red), 1);
}

TEST_F(WorkshopTest, ABrewCountsTheTimeOfALevelInWhichTheClockIsSetBack) {
    setBubbles(80);
    openWorkshop();
    tap("red_button");
    skip(10min);
    tap("close");
    openLevel(driver, kLevel);
    driver.tap("star_button");
    driver.waitFor("the level", [&] { return count<WyxGameScene>() > 0; });
    // Time in a level counts: 10 + 5 + 1 minutes of 30 leave 14, and the steps in between bring
    // that just below, to 13 and some seconds. The day lost in the middle must not matter.
    skip(5min);
    moveClock(-24h);
    skip(1min);
    visitMap(driver);
    tap("magic_school");
    EXPECT_THAT(text("magicTimeFnt"), HasSubstr("00:13:"));
}

TEST_F(WorkshopTest, ABrewThatStartsInTheFutureStartsNow) {
    playerData().setItemMagic(static_cast<int>(Potion::Blue));
    playerData().setMagicState(1);
    // A start one day ahead would leave more than the whole brewing time to wait. It is moved to
    // now, so the full 90 minutes show.
    playerData().setStartMagic(BubbleDataMgr::getCurrentTime() + 24 * 3600);
    driver.restart();
    openWorkshop();
    EXPECT_EQ(text("magicTimeFnt"), "01:30:00");
    skip(90min);
    EXPECT_EQ(potionsInStock(Potion::Blue), 1);
}

TEST_F(WorkshopTest, ASaveWithNoStartTimeHasNoBrew) {
    // The save claims a running brew without saying when it began. Counted from zero it would have
    // ended long ago and given a free potion, so the state is cleared instead.
    playerData().setMagicState(1);
    playerData().setItemMagic(0);
    openWorkshop();
    EXPECT_EQ(potionsInStock(Potion::Red), 0);
    EXPECT_FALSE(driver.isShown("Fast_win"));
    EXPECT_EQ(playerData().getMagicState(), 0);
}

TEST_F(WorkshopTest, OnlyTheFirstClosingAtLevel35LeadsToTheLevel) {
    openWorkshop(kPotionUnlockLevel);
    tap("close");
    // Leads on to the level only this once; the second closing must simply return to the map and
    // clear the flag.
    EXPECT_EQ(count<LockLevel>(), 1U);
    tap("close");
    tap("magic_school");
    tap("close");
    EXPECT_EQ(count<LockLevel>(), 0U);
    EXPECT_FALSE(playerData().getShow_WinLayer());
}

TEST_F(WorkshopTest, UseInARecipeEndsAtOneStartDialog) {
    // With a potion in stock the recipe's button uses it instead of brewing.
    playerData().setMagic1(1);
    openWorkshop(kPotionUnlockLevel);
    tap("ico_bg1");
    tap("red_button_5");
    EXPECT_EQ(count<MagicSchool>() + count<MagicExplain>(), 0U);
    ASSERT_EQ(count<LockLevel>(), 1U);
    EXPECT_TRUE(playerData().getShow_WinLayer());

    // Holding the dialog keeps its address from being given to a new one, so the comparison at the
    // end proves it is the same dialog.
    const RefPtr<LockLevel> dialog = driver.find<LockLevel>();
    // The recipe is now opened from the start dialog itself, and using the potion must return to
    // that dialog without adding another.
    tap("Button_red_help");
    tap("red_button_5");
    EXPECT_EQ(count<MagicExplain>(), 0U);
    EXPECT_THAT(driver.findAll<LockLevel>(), testing::ElementsAre(dialog.get()));
}

TEST_F(WorkshopTest, NoTouchPassesThroughARecipeEvenWhileItPopsIn) {
    setBubbles(400);
    openWorkshop();
    driver.tap("ico_bg1");
    // Comes before the recipe has finished popping in. With 400 bubbles a tap that got through
    // would start a brew at once.
    tapAtOnce("blue_button");
    driver.wait(kTicks);
    tapAtOnce("ico_bg3");
    EXPECT_FALSE(runningBrew());
    EXPECT_EQ(count<MagicExplain>(), 1U);
}

TEST_F(WorkshopTest, BubblesFromALevelBecomeOnePotionAcrossARestartAndGoIntoTheNext) {
    standAt(kLevel);
    // Two short of the 80 that red needs. The shot makes a group of three blue bubbles, and the
    // two red ones that hung from them bring the count to 80.
    playerData().setRedNumber(78);
    driver.startLevel(R"(level 34: shots 3, goal 11
        . . . . . B B . . . .
         . . . . . . R R . .)");
    driver.shootInto(BallType::Blue, 4, 0);
    driver.waitFor(
        "the win", [&] { return count<WyxGameWin>() > 0; }, 30);
    ASSERT_TRUE(hasBubblesFor(Potion::Red));
    openWorkshop();
    tap("red_button");

    driver.restart();
    // One minute of the 30 is left, and the steps that follow bring it below a minute.
    Clock::get().advance(29min);
    SelectLevel* map = visitMap(driver);
    openLevel(driver, kLevel);
    // Placed over the open start dialog, so that using the potion afterwards leads back to that
    // dialog and its start button.
    map->addChild(MagicSchool::create());
    driver.wait(kTicks);
    tap("ico_bg1");
    EXPECT_THAT(text("BitmapLabel_timeless"), HasSubstr("00:00:5"));
    skip(1min);
    EXPECT_EQ(potionsInStock(Potion::Red), 1);

    tap("red_button_5");
    driver.tap("star_button");
    driver.waitFor("the level", [&] { return count<WyxGameScene>() > 0; });
    EXPECT_EQ(playerData().m_startPotion, PotionNumber::Red);
    // The potion leaves the stock as the level starts with it.
    EXPECT_EQ(potionsInStock(Potion::Red), 0);
}

} // namespace
} // namespace hexpot
