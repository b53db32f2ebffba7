/*
 * Tests the potions offered in the start dialog at level 40: which one is chosen by itself, how
 * taps change the choice, and how a brew ends up in stock. The fixture writes the stock before it
 * visits the map, and start() reads the chosen potion from the note MapTest takes in place of a
 * real level. Brews run on the simulated clock.
 */
#include <algorithm>

#include "engine/scene/Sprite.h"
#include "screens/map/MapTest.h"
#include "screens/shop/Brewing.h"
#include "screens/shop/MagicExplain.h"

namespace hexpot {
namespace {

class PotionRowTest : public MapTest {
protected:
    static constexpr int kLevel = 40;

    void openWith(int red, int yellow, int blue) {
        standAt(kLevel);
        playerData().setMagic1(red);
        playerData().setMagic2(yellow);
        playerData().setMagic3(blue);
        visitMap(driver);
        openLevel(driver, kLevel);
    }

    void brewYellow() {
        playerData().setYellowNumber(recipeOf(Potion::Yellow).bubbles);
        ASSERT_TRUE(startBrew(Potion::Yellow));
    }

    PotionNumber start() {
        driver.tap("star_button");
        // at(0) throws if no level was started, so a refused start cannot pass for a start without
        // a potion.
        return started.at(0).potion;
    }
};

TEST_F(PotionRowTest, OnePotionAtMostIsChosenAndTakenAlong) {
    openWith(2, 0, 1);
    EXPECT_NE(driver.isShown("red_choice"), driver.isShown("blue_choice"));
    EXPECT_EQ(picture("yellow_magic"), "UI_Layout/UI/Lock/magic_bg3.png");
    // Either potion may be chosen at first. With red chosen before it, the tap on blue is a switch
    // and does not put blue back.
    if (driver.isShown("blue_choice")) {
        driver.tap("red_magic");
    }
    driver.tap("blue_magic");
    EXPECT_FALSE(driver.isShown("red_choice"));
    EXPECT_EQ(picture("blue_magic"), "UI_Layout/UI/Lock/magic_bg2.png");
    EXPECT_EQ(start(), PotionNumber::Blue);
    EXPECT_EQ(potionsInStock(Potion::Red), 2);
    EXPECT_EQ(potionsInStock(Potion::Blue), 0);
}

TEST_F(PotionRowTest, ABrewCountsDownAndIsThenCreditedOnceAndChosen) {
    openWith(1, 0, 0);
    brewYellow();
    // A brew lasts an hour, so 40 minutes in, the bar shows what is left: 20 / 60 = 33.3 percent.
    Clock::get().advanceTo(std::chrono::seconds(playerData().getStartMagic()) + 40min);
    driver.step();
    const Node& card = *driver.widget("yellow_magic");
    const auto bar = std::ranges::find_if(card.children(), [](Node* node) { return dynamic_cast<ProgressBar*>(node); });
    EXPECT_NEAR(dynamic_cast<ProgressBar&>(**bar).percent(), 33.3, 0.1);
    EXPECT_EQ(std::ranges::count_if(driver.findAll<Label>(),
                                    [](const Label* label) { return label->isShown() && label->text() == "00:20:00"; }),
              1);

    skip(20min);
    EXPECT_EQ(potionsInStock(Potion::Yellow), 1);
    EXPECT_FALSE((*bar)->isShown());
    EXPECT_EQ(picture("yellow_Image"), "UI_Layout/UI/Lock/level_yellow.png");
    EXPECT_EQ(start(), PotionNumber::Yellow);
}

TEST_F(PotionRowTest, AFinishedPotionThatIsPutBackStaysBack) {
    brewYellow();
    skip(2h);
    // Sets yellow's stock to 0 after the brewing time is over, so the 1 found at the end comes
    // from the finished brew.
    openWith(1, 0, 1);
    ASSERT_TRUE(driver.isShown("yellow_choice"));
    driver.tap("yellow_magic");
    driver.wait(kTicks);
    EXPECT_EQ(start(), PotionNumber::None);
    EXPECT_EQ(potionsInStock(Potion::Yellow), 1);
}

TEST_F(PotionRowTest, APotionOutOfStockAndEveryHelpButtonLeadToARecipe) {
    openWith(1, 0, 0);
    for (const char* button : {"blue_magic", "Button_red_help"}) {
        driver.tap(button);
        ASSERT_EQ(count<MagicExplain>(), 1U) << button;
        driver.find<MagicExplain>()->removeFromParent();
    }
    EXPECT_TRUE(driver.isShown("red_choice"));
}

} // namespace
} // namespace hexpot
