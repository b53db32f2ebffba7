/*
 * Walks a new player from the title through the first level, once to a win and once through a
 * pause, giving up and a retry. The tests share the steps to the map, the tutorial's shot and the
 * pause, and let shootWell choose the other shots from the board as it stands. Lives, score and
 * unlocked levels are checked along the way, in one test after a restart as well.
 */
#include <algorithm>

#include "driver/game/MapSteps.h"
#include "play/BoardSearch.h"
#include "screens/map/StartDialog.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/play_ui/WyxPauseLayer.h"
#include "support/ScreenTest.h"

namespace hexpot {
namespace {

/// A new player's way through the game, by touches alone.
class MainRoadTest : public ScreenTest {
protected:
    MainRoadTest() : ScreenTest(StartAt::Title) {}

    void enterMap() {
        driver.tap("Button_start");
        await<SelectLevel>("the map");
    }

    /// Up to the end of the first shot, which the tutorial points out.
    void beginFirstLevel() {
        enterMap();
        openLevel(driver, 1);
        driver.tap("star_button");
        await<NBGuideLayer>("the first tip");
        driver.tapAt(driver.cell(6, 4)->screenPosition());
        driver.settle();
    }

    /// Joins the ball to as many of its colour as it can.
    void shootWell() {
        const BoardMap& board = driver.layer().board();
        const BallType colour = driver.layer().queue().at(0)->m_type;
        // Aims compare by the largest single group touched, then by width. Touching groups of 2
        // and 3 counts as 3, not 5, and a neighbour of another colour counts 0. Between two aims
        // worth 3, the wider wins.
        const auto worth = [&](const Aim& aim) {
            std::size_t joined = 0;
            for (Bubble* neighbour : board.neighbours(aim.landing.place)) {
                joined = std::max(joined, neighbour->m_type == colour ? groupOfType(board, neighbour).size() : 0);
            }
            return std::pair(joined, aim.width);
        };
        driver.shoot(std::ranges::max(possibleAims(driver.layer()), {}, worth).angle);
    }

    void pause() {
        driver.tap("Image_set_button");
        driver.wait(0.6f);
        driver.tap("Button_exit");
        await<WyxPauseLayer>("the pause popup");
    }

    void expectTheBoardIsOutOfReach() {
        const std::size_t shots = driver.layer().queue().size();
        // A tap on the open board would shoot and shorten the queue, so an unchanged length shows
        // that the popup caught it.
        driver.tapAt({360, 1100});
        driver.wait(0.3f);
        EXPECT_EQ(driver.layer().queue().size(), shots);
    }
};

TEST_F(MainRoadTest, AWinLeadsToTheNextLevelAndOutlastsARestart) {
    beginFirstLevel();
    EXPECT_EQ(playerData().getLife(), 9);
    while (!driver.layer().isGoalReached()) {
        // shootWell reads the queue's first ball, so it needs one; this also ends the loop if the
        // shots run out before the goal.
        ASSERT_FALSE(driver.layer().queue().empty());
        shootWell();
    }
    await<WyxGameWin>("the won popup");
    const int score = driver.layer().score();
    driver.tap("Button_start");

    await<SelectLevel>("the map");
    const Node* avatar = driver.find<ScrollView>()->inner()->childTagged(SelectLevel::kAvatarTag);
    EXPECT_TRUE(avatar->hasActions());
    // The avatar is still on its way to level 2, and the dialog must not come up before it
    // arrives.
    EXPECT_EQ(driver.find<StartDialog>(), nullptr);
    EXPECT_EQ(await<StartDialog>("the next level's dialog")->level(), 2);
    EXPECT_NEAR(avatar->position().x, levelButton(driver, 2)->position().x, 20);

    driver.restart(StartAt::Title);
    enterMap();
    // The life missing after the first shot is back after the win, and has been saved.
    EXPECT_EQ(playerData().getLife(), 10);
    EXPECT_EQ(playerData().getLvScore(1), score);
    EXPECT_EQ(levelButton(driver, 3), nullptr);
    openLevel(driver, 1);
    EXPECT_TRUE(driver.isShown("star1"));
    driver.tap("close");
    openLevel(driver, 2);
}

TEST_F(MainRoadTest, ALevelCanBePausedResumedGivenUpAndTriedAgain) {
    beginFirstLevel();
    pause();
    expectTheBoardIsOutOfReach();
    driver.tap("Button_Resume");
    driver.wait(0.3f);
    // The drawer from which the game was paused is still out.
    driver.tap("Image_set_button");
    shootWell();

    pause();
    driver.tap("Button_exit");
    await<WyxGameOver>("the failed popup");
    expectTheBoardIsOutOfReach();
    driver.tap("Button_start");

    EXPECT_EQ(await<StartDialog>("the same level's dialog")->level(), 1);
    driver.tap("star_button");
    driver.waitForPlay();
    shootWell();
    // Of ten lives, the level given up took one and the second try another.
    EXPECT_EQ(playerData().getLife(), 8);
    EXPECT_EQ(playerData().getLvLock(), 1);
}

} // namespace
} // namespace hexpot
