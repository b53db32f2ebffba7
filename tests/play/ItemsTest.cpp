/*
 * Loads item balls through their buttons and checks what each does to the board and what it costs
 * in stock, gold or shots. The fixture unlocks the items and starts kBoard before each test.
 * Loading is free and can be undone; the price is taken when the ball is fired, so tests can
 * change the stock in between.
 */
#include "play/PlayTest.h"
#include "screens/play_ui/BuyPropItem.h"

namespace hexpot {
namespace {

constexpr const char* kBoard = R"(
    X X X X X X X X X X X
     X X X X X X X X X X
    Y Y Y B B B R R G G G)";

class ItemsTest : public PlayTest {
protected:
    ItemsTest() {
        unlockItems(2);
        play(kBoard);
    }

    BallType loaded() const { return layer().queue().front()->m_type; }
    int litCells() const {
        return static_cast<int>(
            layer().board().select([](const Bubble& cell) { return cell.childNamed("light"); }).size());
    }
};

TEST_F(ItemsTest, LoadingExchangingAndUnloadingCostsNothing) {
    const Bubbles before = layer().queue();
    tapItem(ItemTag::Rainbow);
    EXPECT_EQ(loaded(), Rainbow);
    tapItem(ItemTag::Fire);
    EXPECT_EQ(loaded(), Fire);
    // The loaded item comes on top of the 20 shots; exchanging it for another does not add a
    // second one.
    EXPECT_EQ(shotsShown(), 21);

    // A touch that fires nothing must not make the launcher forget what it holds.
    driver.press(driver.aimPoint(0), 0);
    driver.press(driver.aimPoint(5), 1);
    driver.release(driver.aimPoint(0), 0);
    driver.release(driver.aimPoint(5), 1);
    tapItem(ItemTag::Fire);
    driver.settle();
    EXPECT_TRUE(layer().queue() == before);
    EXPECT_EQ(shotsShown(), 20);
    EXPECT_EQ(playerData().getItemNumByTag(ItemTag::Fire), 2);
}

TEST_F(ItemsTest, ARainbowPopsEveryColourItTouches) {
    tapItem(ItemTag::Rainbow);
    // The landing place touches the last blue and the first red of row 2, so both groups go while
    // the yellow one stays.
    driver.shoot(driver.angleInto(5, 3));
    EXPECT_EQ(cellsOf(Blue) + cellsOf(Red) + cellsOf(Rainbow), 0);
    EXPECT_EQ(cellsOf(Yellow), 3);
    EXPECT_EQ(playerData().getItemNumByTag(ItemTag::Rainbow), 1);
    EXPECT_EQ(shotsShown(), 20);
}

TEST_F(ItemsTest, AFireBallBurnsItsWayToTheCeiling) {
    tapItem(ItemTag::Fire);
    driver.shoot(0);
    EXPECT_EQ(driver.cell(5, 2), nullptr);
    EXPECT_EQ(driver.cell(5, 0), nullptr);
    // The board had 11 + 10 + 11 = 32 cells, so the fire may take at most five.
    EXPECT_GE(cellCount(), 27);
    EXPECT_EQ(layer().goalProgress(), 1);
}

TEST_F(ItemsTest, AMagicBallLightsTheRowThatItThenClears) {
    tapItem(ItemTag::Magic);
    // Releasing at the launcher cancels the aim, so the lights must go out and come back on the
    // second press without a shot being used.
    for (int aim = 0; aim < 2; ++aim) {
        driver.press(driver.aimPoint(0));
        EXPECT_EQ(litCells(), 11);
        driver.release(layer().launcherPoint());
        EXPECT_EQ(litCells(), 0);
    }
    driver.shoot(0);
    // Row 2 loses its 11 cells: 32 - 11 = 21.
    EXPECT_EQ(cellCount(), 21);
    EXPECT_EQ(layer().combo(), 1);
}

TEST_F(ItemsTest, AMagicBallAimedThroughAGapInTheTopRowLightsTheTopRow) {
    // Straight up the gap the guide meets the ceiling, and the ball clears row 0.
    play(R"(
        R R R R R . R R R R R
         B B B B . . B B B B
        Y Y Y Y . . . Y Y Y Y)");
    tapItem(ItemTag::Magic);
    driver.press(driver.aimPoint(0));
    // The top row has one gap, so 10 cells light up instead of 11.
    EXPECT_EQ(litCells(), 10);
    driver.release(driver.aimPoint(0));
    driver.settle();
    EXPECT_EQ(driver.cell(0, 0), nullptr);
}

TEST_F(ItemsTest, AnItemOutOfStockOpensTheShopHoweverRichThePlayer) {
    playerData().setItemNumByTag(ItemTag::Fire, 0);
    playerData().setGold(10000);
    tapItem(ItemTag::Fire);
    EXPECT_NE(driver.find<BuyPropItem>(), nullptr);
    EXPECT_NE(loaded(), Fire);
}

TEST_F(ItemsTest, ALoadedBallWithoutStockIsPaidInGoldOrNotFired) {
    tapItem(ItemTag::Rainbow);
    // The stock is emptied after loading, so the shot has to be paid in gold. It takes all 3000,
    // which leaves nothing for the magic ball below.
    playerData().setItemNumByTag(ItemTag::Rainbow, 0);
    playerData().setGold(3000);
    driver.shoot(0);
    EXPECT_EQ(playerData().getGold(), 0);

    tapItem(ItemTag::Magic);
    playerData().setItemNumByTag(ItemTag::Magic, 0);
    driver.tapAt(driver.aimPoint(0));
    EXPECT_NE(driver.find<BuyPropItem>(), nullptr);
    EXPECT_FALSE(layer().queue().front()->m_is_flying);
}

} // namespace
} // namespace hexpot
