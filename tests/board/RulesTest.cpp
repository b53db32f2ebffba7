/*
 * Checks the rules for items, pots and potion colours, and the movements that effects give to
 * cells and labels. The rules are called directly and read or change the shared player data, so
 * the order of the setters and calls within a test matters. The effects run as actions on bare
 * nodes, with the driver moving time on until their end can be measured.
 */
#include <gmock/gmock.h>

#include "board/AlgorithmFunc.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using testing::ElementsAre;
using RulesTest = GameTest;
using BoardEffectsTest = GameTest;

TEST_F(RulesTest, AnItemCanBeUsedWhenUnlockedAndInStockOrAffordable) {
    BubbleDataMgr& player = playerData();
    player.setWinLockRain(true);
    player.setWinLockFire(true);
    // With none in stock, gold alone decides about these two. Magic has five in stock but is not
    // unlocked, so it never appears in the lists below.
    player.setRainBowBallNumber(0);
    player.setFireBallNumber(0);
    player.setMagicBallNumber(5);

    player.setGold(2999);
    EXPECT_THAT(AlgorithmFunc::ChooseYD_item_rand_vt(), ElementsAre());
    // True means that the item can be used. Fire, with none in stock and one coin short of 5000,
    // gives false below.
    EXPECT_TRUE(AlgorithmFunc::check_noMoneyUseItem(BallType::Magic));
    EXPECT_TRUE(AlgorithmFunc::check_noMoneyUseItem(BallType::Lava));
    player.setGold(4999);
    EXPECT_THAT(AlgorithmFunc::ChooseYD_item_rand_vt(), ElementsAre(ItemTag::Rainbow));
    EXPECT_FALSE(AlgorithmFunc::check_noMoneyUseItem(BallType::Fire));
    player.setGold(5000);
    EXPECT_THAT(AlgorithmFunc::ChooseYD_item_rand_vt(), ElementsAre(ItemTag::Rainbow, ItemTag::Fire));
}

TEST_F(RulesTest, EachPotIncludesItsLeftRim) {
    const std::vector<float> rims{0, 155, 293, 425, 562, 720};
    // A pot reaches from its own rim up to, but not including, the next: 154.9 falls into pot 0
    // and 155 into pot 1. A place beyond either end, such as -5 or 720, counts as pot 0.
    for (const auto& [x, pot, points] : {std::tuple{-5.0f, 0, 100},
                                         {154.9f, 0, 100},
                                         {155.0f, 1, 500},
                                         {293.0f, 2, 1000},
                                         {425.0f, 3, 500},
                                         {719.0f, 4, 100},
                                         {720.0f, 0, 100}}) {
        EXPECT_EQ(AlgorithmFunc::Check_drop_which_pat(rims, x), pot);
        EXPECT_EQ(AlgorithmFunc::Check_drop_which_pat_score(rims, x), points);
    }
}

TEST_F(RulesTest, PottedColoursStockTheWorkshopOnceItIsUnlocked) {
    BubbleDataMgr& player = playerData();
    const auto stocks = [&] {
        return std::tuple(player.getRedNumber(), player.getYellowNumber(), player.getBlueNumber());
    };
    // The counts come in the order blue, green, red, yellow, violet, which differs from the order
    // of the fields in BubbleNum.
    const std::vector counts{1, 2, 3, 4, 5};
    EXPECT_EQ(AlgorithmFunc::GetBubbleNum(counts, true),
              (BubbleNum{.red = 3, .yellow = 4, .blue = 1, .green = 2, .violet = 5}));
    player.setLockMagic(true);
    AlgorithmFunc::GetBubbleNum(counts, false);
    // Neither call has stocked anything: the first came before the unlocking, and the second
    // passed false.
    EXPECT_EQ(stocks(), std::tuple(0, 0, 0));
    AlgorithmFunc::GetBubbleNum(counts, true);
    AlgorithmFunc::GetBubbleNum(counts, true);
    // Two calls add 3 red, 4 yellow and 1 blue each.
    EXPECT_EQ(stocks(), std::tuple(6, 8, 2));
}

TEST_F(BoardEffectsTest, OverlappingJoltsLeaveACellWhereItWas) {
    Node* cell = driver.show(Node::create());
    cell->run(AlgorithmFunc::beBlow(4));
    driver.step(4);
    EXPECT_EQ(cell->position().x, 0);
    EXPECT_LT(cell->position().y, -5);
    // These jolts begin while the first still runs. The cell returns to its place only if each one
    // moves it by offsets that add up to nothing.
    cell->run(AlgorithmFunc::se_beHit(-1));
    cell->run(AlgorithmFunc::Animal_Hit(13));
    driver.wait(0.2f);
    EXPECT_LT(cell->position().length(), 0.001f);
}

TEST_F(BoardEffectsTest, ABlackHolePullsNearerRingsHarderAndLetsThemGo) {
    // Ring 1 is drawn in by a fifth (68 to 54.4), ring 2 by a tenth (135 to 121.5), and ring 4 not
    // at all.
    for (const auto& [ring, distance, nearest] : {std::tuple{1, 68, 54.4f}, {2, 135, 121.5f}, {4, 260, 260.0f}}) {
        Node* cell = driver.show(Node::create());
        cell->setPosition({distance, 0});
        cell->run(AlgorithmFunc::xi_beHit(ring, cell->position(), {}));
        float least = cell->position().x;
        driver.waitFor("the pull's end", [&] {
            // The cell is back in its place when the action ends, so the nearest point has to be
            // caught on the way. It may fall between two looks, hence the wide tolerance below.
            least = std::min(least, cell->position().x);
            return !cell->hasActions();
        });
        EXPECT_NEAR(least, nearest, 2.5f);
        EXPECT_EQ(cell->position(), Vec2(distance, 0));
    }
}

TEST_F(BoardEffectsTest, AScoreLabelRisesGrowsAndFades) {
    Node* label = driver.show(Node::create());
    Action rise = sequence(AlgorithmFunc::Add_moveAction(2, 0.1f));
    // The wait of one second below outlasts this, so the label is measured at rest.
    EXPECT_NEAR(rise->duration(), 0.793, 0.001);
    label->run(std::move(rise));
    driver.wait(1);
    EXPECT_NEAR(label->position().y, 55, 0.01f);
    EXPECT_FLOAT_EQ(label->scaleY(), 2.6f);
    EXPECT_EQ(label->opacity(), 0);
}

} // namespace
} // namespace hexpot
