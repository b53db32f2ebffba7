/*
 * Starts levels with different boosters, potions and level numbers and checks the state in which
 * the opening hands over to the player. Most tests go through play(), which settles the board and
 * then forgets the sounds, so a test that counts sounds made during the opening starts its level
 * directly. Tests that watch the opening itself enter the level and poll it frame by frame until
 * play begins. The saved player data carries over between levels within a test, which is how a
 * second visit differs from a first.
 */
#include <algorithm>
#include <functional>

#include "play/NodeLine.h"
#include "play/PlayTest.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/QvGameSet.h"

namespace hexpot {
namespace {

using OpeningTest = PlayTest;

TEST_F(OpeningTest, AnUnplayableLevelIsRefusedAndTheScreenStays) {
    const Scene* before = driver.scene();
    playerData().Readm_propslist(driver.writeLevel("level 20: shots 2\nR G B"));
    SceneFlow::showLevel({.level = 20});
    // A scene change gets two frames to happen, so the same scene afterwards means that the level
    // was refused.
    driver.step(2);
    EXPECT_EQ(driver.scene(), before);
    EXPECT_THAT(driver.takeBadContent(), testing::ElementsAre(testing::HasSubstr("Level_020")));

    playerData().Readm_propslist(999);
    // Here the scene is requested without SceneFlow, so the factory itself has to return null, and
    // the refused number must not stay behind as the start level.
    EXPECT_EQ(WyxGameScene::scene(999, {}, false, false, false), nullptr);
    EXPECT_NE(playerData().m_startLevel, 999);
    EXPECT_THAT(driver.takeBadContent(), testing::Contains(testing::HasSubstr("Level_999")));
}

TEST_F(OpeningTest, TheBoostersAddFiveBallsMakeEveryTenthLavaAndEnchantOneCell) {
    play(rowsOf('R', 8), "shots 12", {.addTen = true, .lava = true, .sprite = true});
    // Despite its name, addTen gives five balls: 12 + 5 = 17.
    ASSERT_EQ(shotsShown(), 17);
    for (std::size_t index = 0; index < layer().queue().size(); ++index) {
        // Index 0 counts as a tenth, so the ball in the launcher is already Lava and the next one
        // is at index 10.
        EXPECT_EQ(layer().queue()[index]->m_type == Lava, index % 10 == 0) << index;
    }
    // The row check leaves out the cells above row 0, which are not Red either and would be taken
    // for gifts.
    const Bubbles gifts =
        layer().board().select([](const Bubble& cell) { return rowOf(cell) >= 0 && cell.m_type != Red; });
    ASSERT_EQ(gifts.size(), 1U);
    EXPECT_GE(rowOf(*gifts.front()), 3);
    EXPECT_THAT(gifts.front()->m_type, testing::AnyOf(AddThree, Bomb, Lightning));
}

TEST_F(OpeningTest, TheElfComesBackOnceTheBoardHasRisenBy16Rows) {
    for (const auto& [redRows, visits] : {std::pair{15, 0}, {16, 1}}) {
        SCOPED_TRACE(redRows);
        play(rowsOf('G', 4) + rowsOf('R', redRows), "", {.sprite = true});
        const auto isGift = [](const Bubble& cell) { return rowOf(cell) >= 0 && !isColour(cell.m_type); };
        // The shot goes to the half of the board without the gift, so that it meets red cells and
        // not the gift.
        const bool giftOnLeft = layer().board().select(isGift).at(0)->m_point.x < 5;
        driver.shootInto(Red, giftOnLeft ? 8 : 1, 4 + redRows);
        driver.waitForPlay();
        // The first gift has to go with the red rows, so a gift found now comes from a second
        // visit. With 15 red rows there is none, with 16 there is one.
        EXPECT_EQ(std::ssize(layer().board().select(isGift)), visits);
        EXPECT_EQ(heard(SoundTag::FairyPotion), 0) << "only her first visit is announced";
    }
}

TEST_F(OpeningTest, TheFireRainStrikesOnceForEvery21Rows) {
    // The number of strikes is the rows divided by 21, rounded up: 20 rows give one, 30 give two
    // (21 and 9 more), and 52 give three.
    for (const auto& [rows, strikes] : {std::pair{3, 1}, {20, 1}, {30, 2}, {52, 3}}) {
        driver.forgetSounds();
        driver.startLevel("level 20\n" + rowsOf('R', rows), {.potion = PotionNumber::Yellow});
        driver.settle();
        EXPECT_EQ(heard(SoundTag::MeteorImpact), strikes) << rows;
        EXPECT_GE(layer().score(), strikes * 2 * 5);
    }
}

TEST_F(OpeningTest, TheFireRainGivesUpWhereThereIsNothingToStrike) {
    play(rowsOf('X', 60), "", {.potion = PotionNumber::Yellow, .addTen = true});
    EXPECT_EQ(layer().score(), 0);
    // The added five balls still arrive on top of the 20 of a level without a shots rule, so a
    // rain without a target does not hold up the opening.
    EXPECT_EQ(shotsShown(), 25);
}

TEST_F(OpeningTest, AFirstVisitShowsTheLevelsTipAndHandsOverItsUnlock) {
    struct Visit {
        int level;
        bool tip;
        bool tipAgain;
        // The ball expected in the launcher on the first visit; empty where the test does not
        // care.
        std::optional<BallType> loaded{};
        bool (BubbleDataMgr::*unlocked)() const = nullptr;
    };
    for (const Visit& visit : std::vector<Visit>{{1, true, false, Red},
                                                 {2, true, false, Rainbow, &BubbleDataMgr::isWinLockRain},
                                                 {4, true, true},
                                                 {5, true, false, Fire, &BubbleDataMgr::isWinLockFire},
                                                 {8, true, false, Magic, &BubbleDataMgr::isWinLockMagic},
                                                 {10, false, false, {}, &BubbleDataMgr::isLockAdd},
                                                 {11, true, true},
                                                 {15, false, false, Lava, &BubbleDataMgr::isLockLava},
                                                 {21, true, true},
                                                 {25, false, false, {}, &BubbleDataMgr::isLockSprite}}) {
        SCOPED_TRACE(visit.level);
        // Enters the level anew on each call and looks for the tip once play has begun. The first
        // call also changes the saved data, so the order of the two calls below matters.
        const auto showsTip = [&] {
            driver.enterLevel({.level = visit.level});
            driver.waitFor(
                "play", [this] { return layer().isPlaying(); }, 30);
            return driver.find<NBGuideLayer>() != nullptr;
        };
        EXPECT_EQ(showsTip(), visit.tip);
        // Without an expected ball the loaded one is compared with itself, and the check passes.
        EXPECT_EQ(layer().queue().front()->m_type, visit.loaded.value_or(layer().queue().front()->m_type));
        EXPECT_TRUE(!visit.unlocked || (playerData().*visit.unlocked)());
        EXPECT_EQ(showsTip(), visit.tipAgain);
        // The special ball is a gift of the first visit only; the second visit starts with a plain
        // colour.
        EXPECT_TRUE(isColour(layer().queue().front()->m_type));
    }
}

TEST_F(OpeningTest, TheBluePotionSweepsTheGuideFromTheRightEdgeToTheLeftAndBack) {
    driver.enterLevel({.level = driver.writeLevel("level 20\n" + rowsOf('R', 6)), .potion = PotionNumber::Blue});
    // Where the guide's first dot stands, in each frame that shows it.
    std::vector<float> firstDots;
    // Serves as the wait's condition, so it runs again and again during the opening. It notes only
    // the first visible dot each time, and ends the wait when play begins.
    const auto sample = [&] {
        for (const line* dot : driver.findAll<line>()) {
            if (dot->isShown()) {
                firstDots.push_back(dot->position().x);
                break;
            }
        }
        return layer().isPlaying();
    };
    driver.waitFor("play", sample, 30);
    // Guards the front() and the dereferenced minimum below against an empty list, and asks for
    // enough samples to show a real sweep.
    ASSERT_GT(firstDots.size(), 40U);
    const float launcher = layer().launcherPoint().x;
    const auto leftmost = std::ranges::min_element(firstDots);
    EXPECT_GT(firstDots.front(), launcher + 70);
    EXPECT_LT(*leftmost, launcher - 70);
    // The leftmost sample belongs to both halves, hence the + 1. Equal neighbours are allowed, so
    // the guide may rest for a frame.
    EXPECT_TRUE(std::is_sorted(firstDots.begin(), leftmost + 1, std::greater<>()));
    EXPECT_TRUE(std::is_sorted(leftmost, firstDots.end()));
}

TEST_F(OpeningTest, ATipClosedByATapOnTheGearOrAnItemLeavesTheNextAimWorking) {
    // These are levels whose tip returns on every visit, so each can be entered twice, once for
    // the gear and once for the item.
    for (const int level : {4, 11, 21}) {
        for (const bool onGear : {true, false}) {
            SCOPED_TRACE(testing::Message() << "level " << level << (onGear ? ", gear" : ", item"));
            unlockItems(1);
            driver.enterLevel({.level = level});
            // On level 21 the boss comes first, and the items wait for it.
            driver.waitFor(
                "the tip", [this] { return driver.find<NBGuideLayer>() && layer().canAim(); }, 30);
            if (onGear) {
                driver.tap("Image_set_button");
                EXPECT_TRUE(driver.find<QvGameSet>()->isOpen());
                driver.tap("Image_set_button");
            } else {
                tapItem(ItemTag::Rainbow);
                EXPECT_EQ(layer().queue().front()->m_type, Rainbow);
            }
            EXPECT_EQ(driver.find<NBGuideLayer>(), nullptr);
            EXPECT_NO_THROW(driver.fire(0));
        }
    }
}

} // namespace
} // namespace hexpot
