/*
 * Checks the three panels around the board: the goal and star bar at the top, the item bar at the
 * bottom and the launcher with its count of shots. Each panel is shown by itself through the
 * driver and is fed by direct calls to its methods, with no level running. Results are read from
 * the named widgets, from the number of running animations and from the sounds played. Where an
 * animation matters, the test waits just long enough for it to end.
 */
#include <gmock/gmock.h>

#include "data/BubbleDataMgr.h"
#include "engine/animation/Armature.h"
#include "screens/play_ui/FakePlayHost.h"
#include "screens/play_ui/GameBottomPanel.h"
#include "screens/play_ui/GameTopPanel.h"
#include "screens/play_ui/ShootPanel.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class TopBarTest : public GameTest {
protected:
    // The scores 1000, 3000 and 4000 earn the three stars. The last is also the full length of the
    // bar, so the first two stars stand at 25 and 75 percent of it.
    TopBarTest() { bar->init_ui({LevelMode::Save, 20, 3, 4, 1000, 3000, 4000, 0, 0, {}}); }

    GameTopPanel* bar = driver.show(GameTopPanel::create());
};

TEST_F(TopBarTest, ShowsTheGoalOfTheModeAndSpacesTheStarsByTheirScores) {
    EXPECT_TRUE(driver.isShown("Image_save"));
    for (const char* other : {"Image_holes", "Image_ghost", "Image_hit", "Image_collect_all", "Image_roof"}) {
        EXPECT_FALSE(driver.isShown(other)) << other;
    }
    EXPECT_EQ(driver.widget<Label>("AtlasLabel_target")->text(), "0:4");
    const Widget* fill = driver.widget("ProgressBar_star");
    // The position of the bar is its middle, so 25 percent is a quarter of the width to its left
    // and 75 percent a quarter to its right.
    EXPECT_FLOAT_EQ(bar->starPoint(1).x, fill->screenPosition().x - fill->contentSize().width / 4);
    EXPECT_FLOAT_EQ(bar->starPoint(2).x, fill->screenPosition().x + fill->contentSize().width / 4);
}

TEST_F(TopBarTest, AScoreEarnsEveryStarThatItReachesOnceAndInOrder) {
    // The percentage is cut, not rounded: 999 of 4000 is 24.975 and gives 24. It stops at 100 for
    // 9000. Stars already held are left out, so 4000 with one star before collects only 2 and 3.
    const struct {
        int score;
        int starsBefore;
        int percent;
        std::vector<int> collected;
    } cases[] = {{999, 0, 24, {}},          {1000, 0, 25, {1}},     {2999, 1, 74, {}},
                 {9000, 0, 100, {1, 2, 3}}, {4000, 1, 100, {2, 3}}, {9000, 3, 100, {}}};
    for (const auto& c : cases) {
        // A new host for each case keeps its list of stars free of those from earlier cases.
        auto* host = make<FakePlayHost>();
        EXPECT_EQ(bar->updataStarBar(host, c.score, c.starsBefore), c.percent);
        EXPECT_EQ(host->stars, c.collected) << c.score;
    }
}

TEST_F(TopBarTest, TheBarCreepsUpToItsTargetAndNeverBack) {
    const auto* fill = driver.widget<LoadingBar>("ProgressBar_star");
    // Each call moves the bar by at most one percent, so a target of 2 takes two calls. A target
    // of 0 leaves it at 2, and 100 brings it only to 3.
    for (const auto& [target, percent] : {std::pair{2, 1}, {2, 2}, {2, 2}, {0, 2}, {100, 3}}) {
        bar->Update_Score_bar(target);
        EXPECT_EQ(fill->percent(), percent);
    }
}

TEST_F(TopBarTest, AnArrivingStarLightsItsOwnPlace) {
    Node* star = Node::create();
    // Tags count stars from 1 while the button names count from 0, so tag 2 lights Button_star_1.
    // Tags 0 and 4 belong to no star and must neither light a button nor play a sound.
    for (const int tag : {0, 2, 4}) {
        star->setTag(tag);
        bar->collect_star_end(star);
    }
    EXPECT_TRUE(driver.widget("Button_star_1")->isBright());
    EXPECT_FALSE(driver.widget("Button_star_2")->isBright());
    EXPECT_THAT(driver.sounds(), ElementsAre("sfx_get_star2.mp3"));
}

TEST_F(TopBarTest, TheGoalShowsOneLightOfEachKindAtATime) {
    const auto lights = [this] { return driver.findAll<Armature>().size(); };
    bar->collect_light();
    // The second call comes while the first light still plays and must not add another. Once the
    // goal is reached a different light is due, which may play beside the first.
    bar->collect_light();
    EXPECT_EQ(lights(), 1U);
    bar->m_goalReached = true;
    bar->collect_light();
    EXPECT_EQ(lights(), 2U);
    driver.wait(3);
    EXPECT_EQ(lights(), 0U);
    // The goal picture must be back at its own size once the lights have ended.
    EXPECT_EQ(driver.widget("Image_save")->scaleY(), 1);

    bar->show_ghostFly(Node::create());
    driver.wait(1.05f);
    ASSERT_EQ(lights(), 1U) << "the fairy has gone and left a light";
    EXPECT_EQ(driver.find<Armature>()->position().x, bar->goalPoint().x);
}

using ItemBarTest = GameTest;

// Covers the three states of an item. Rainbow is unlocked with 12 in stock and shows its number,
// fire is unlocked with none and shows its buy button, and magic is still locked, so its stock of
// 3 stays hidden.
TEST_F(ItemBarTest, ShowsEachItemAsInStockForSaleOrLocked) {
    GameBottomPanel* bar = driver.show(GameBottomPanel::create());
    playerData().setWinLockRain(true);
    playerData().setWinLockFire(true);
    playerData().setRainBowBallNumber(12);
    playerData().setFireBallNumber(0);
    playerData().setMagicBallNumber(3);
    bar->update_item_number();

    EXPECT_EQ(driver.widget<Label>("AtlasLabel_number_rainbow")->text(), "12");
    for (const char* shown : {"Button_rainbow", "AtlasLabel_number_rainbow", "Image_number_rainbow", "Button_fire",
                              "Button_Buy_fire", "Image_lock_2", "Image_lock_3_day"}) {
        EXPECT_TRUE(driver.isShown(shown)) << shown;
    }
    for (const char* hidden : {"Button_Buy_rianbow", "Image_lock_0", "AtlasLabel_number_fire", "Image_lock_1_day",
                               "Button_magic", "Image_number_magic", "Button_Buy_magic"}) {
        EXPECT_FALSE(driver.isShown(hidden)) << hidden;
    }
    // An item with none left must still take a tap.
    EXPECT_TRUE(driver.tryTap("Button_fire"));
}

TEST_F(ItemBarTest, OnlyUnlockedItemsAreHintedAndTheArmedOnePulsesUntilStopped) {
    GameBottomPanel* bar = driver.show(GameBottomPanel::create());
    // Counts the item buttons that have an action running, whether from a hint or from the pulse
    // of the armed item.
    const auto moving = [bar] { return std::ranges::count_if(bar->m_itemButtons, &Node::hasActions); };
    bar->rand_item_dou();
    bar->Scale_item(BallType::Lava);
    EXPECT_EQ(moving(), 0);

    playerData().setWinLockFire(true);
    bar->rand_item_dou();
    EXPECT_TRUE(bar->button(ItemTag::Fire)->hasActions());
    bar->Scale_item(BallType::Magic);
    // By now the hint on the fire button has run out, so the one button still moving is the armed
    // one.
    driver.wait(2.1f);
    EXPECT_EQ(moving(), 1);
    bar->Stop_item_action(bar->button(ItemTag::Magic));
    // Stopping needs a moment in which the button goes back to its full size.
    driver.wait(0.2f);
    EXPECT_EQ(moving(), 0);
    EXPECT_EQ(bar->button(ItemTag::Magic)->scaleY(), 1);
}

using LauncherPanelTest = GameTest;

// The cases run in order on one panel. They cross from 6 to 5 shots, go back up to 6, which must
// clear the warning, and end with the goal reached, where even 2 shots give none.
TEST_F(LauncherPanelTest, TheCountWarnsFromFiveShotsDownUntilTheGoalIsReached) {
    ShootPanel* panel = driver.show(ShootPanel::create());
    EXPECT_EQ(panel->slotPoint(QueueSlot::Launcher), Vec2(360, 420));
    // Taken before any change, because the larger warning label must grow in place and not drift.
    const Vec2 place = panel->shotsLabel()->screenPosition();
    for (const auto& [shots, goalReached, warns] : {std::tuple{6, false, false},
                                                    {5, false, true},
                                                    {4, false, true},
                                                    {6, false, false},
                                                    {3, false, true},
                                                    {2, true, false}}) {
        panel->m_goalReached = goalReached;
        panel->Change_shoot_number(shots);
        driver.wait(0.3f);
        const auto* label = driver.widget<Label>("AtlasLabel_ball_number");
        EXPECT_EQ(label->text(), std::to_string(shots));
        EXPECT_THAT(label->fontName(), EndsWith(warns ? "shootRed.fnt" : "Bule_ballNum.fnt"));
        // The label is off its normal size exactly while it warns, so both a missing pulse and one
        // that lingers fail here.
        EXPECT_EQ(label->scaleX() != 1, warns);
        EXPECT_EQ(label->screenPosition(), place);
    }
}

} // namespace
} // namespace hexpot
