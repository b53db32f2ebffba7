/*
 * Tests the two popups that end a level, WyxGameWin and WyxGameOver: what they save, what they
 * show, and where their buttons lead. A popup takes its result as arguments, and the level it
 * belongs to from the current level in the player data, so that is set before the popup is
 * created. Saved results are checked right after the popup opens, while the score, stars and music
 * are checked by waiting through the animation. OverPlayTest supplies the host that counts touches
 * reaching the board.
 */
#include "engine/animation/Armature.h"
#include "screens/play_ui/OverPlayTest.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

// The five counts all differ, so two labels that were swapped would show up, and the 0 checks that
// an empty colour is still written out.
constexpr BubbleNum kCounts{.red = 12, .yellow = 9, .blue = 15, .green = 7, .violet = 0};

class LevelEndTest : public OverPlayTest {
protected:
    LevelEndTest() { player.setCurrentLv(1); }

    /// Wins and leaves at once, before anything has been shown.
    void win(int score, int stars) { open(WyxGameWin::createWin(score, stars, {}))->removeFromParent(); }

    BubbleDataMgr& player = playerData();
};

TEST_F(LevelEndTest, AWinKeepsTheBestScoreAndStarsApartAndUnlocksOnlyFromTheNewestLevel) {
    win(5000, 1);
    EXPECT_EQ(player.getLvLock(), 2);
    // Fewer points but more stars: the score stays at 5000 while the stars rise to 3. Level 1 is
    // no longer the newest, so level 3 stays locked.
    win(4000, 3);
    win(4500, 2);

    driver.restart();
    // The data is fetched again after the restart, so these values are the saved ones.
    EXPECT_EQ(playerData().getLvScore(1), 5000);
    EXPECT_EQ(playerData().getLvStar(1), 3);
    EXPECT_EQ(playerData().getLvLock(), 2);
    EXPECT_EQ(playerData().getShowMapLv(), 1);
}

TEST_F(LevelEndTest, AWinGivesTheLifeBackAndRestartsTheLifeClockOnlyWhenFull) {
    struct Case {
        int before, after;
        bool restartsClock;
    };
    // 10 is the most a player can hold, so a win at 10 adds nothing. The clock is set to 1
    // beforehand, and any other value afterwards means it was restarted.
    for (const Case& c : {Case{3, 4, false}, Case{9, 10, true}, Case{10, 10, true}}) {
        player.setLife(c.before);
        player.setLastTime(1);
        win(100, 1);
        EXPECT_EQ(player.getLife(), c.after);
        EXPECT_EQ(player.getLastLifeTime() != 1, c.restartsClock) << c.before;
    }
}

TEST_F(LevelEndTest, TheScoreCountsUpAfterAWaitAndEndsExactly) {
    for (const int score : {0, 10, 29, 48251}) {
        Node* popup = open(WyxGameWin::createWin(score, 0, {}));
        driver.wait(1.4f);
        EXPECT_EQ(text("Label_Score"), "0");
        driver.wait(0.5f);
        // About 1.9 seconds in, the scores 0 and 10 are complete while 29 and 48251 are still
        // counting. At 3.4 seconds the label must hold the exact score, not a rounded step near
        // it.
        EXPECT_EQ(text("Label_Score") == std::to_string(score), score < 15) << score;
        driver.wait(1.5f);
        EXPECT_EQ(text("Label_Score"), std::to_string(score));
        popup->removeFromParent();
    }
}

TEST_F(LevelEndTest, EachEarnedStarShowsAndBurstsOnce) {
    for (int stars = 0; stars <= kMaxStars; ++stars) {
        driver.forgetSounds();
        Node* popup = open(WyxGameWin::createWin(100, stars, {}));
        driver.wait(4);
        EXPECT_EQ(driver.timesPlayed("sfx_winstar.mp3"), stars);
        for (int star = 1; star <= kMaxStars; ++star) {
            EXPECT_EQ(driver.isShown("star" + std::to_string(star)), star <= stars);
        }
        // The bursts have removed themselves by now, and the popup is back at the origin whatever
        // moved it meanwhile.
        EXPECT_FALSE(driver.find<Armature>());
        EXPECT_EQ(popup->position(), Vec2{});
        popup->removeFromParent();
    }
}

TEST_F(LevelEndTest, TheButtonsLeadToTheMapAndSayWhichLevelToOffer) {
    struct Case {
        bool won;
        int level;
        const char* button;
        bool offersLevel;
        int levelAfter;
    };
    // Going on from a won level 7 offers 8, but 200 is the last level and is offered again. After
    // a loss the same button offers the same level, and the exit button offers none.
    for (const Case& c : {Case{true, 7, "Button_start", true, 8}, Case{true, 200, "Button_start", true, 200},
                          Case{true, 7, "Button_exit", false, 7}, Case{false, 7, "Button_start", true, 7},
                          Case{false, 7, "Button_exit", false, 7}}) {
        driver.showEmptyScene();
        player.setCurrentLv(c.level);
        // Cleared for each case, or a true left by the case before could pass for this one's.
        player.setShowStart(false);
        // The two popups have different pointer types, so one branch is cast to Node to give the
        // conditional a common type.
        driver.show<Node>(c.won ? static_cast<Node*>(WyxGameWin::createWin(1, 1, {})) : WyxGameOver::createOver({}));
        driver.wait(0.5f);
        EXPECT_TRUE(player.getShow_WinLayer());
        driver.tap(c.button);
        EXPECT_EQ(driver.scene()->name(), "map");
        EXPECT_EQ(player.getShowStart(), c.offersLevel);
        EXPECT_EQ(player.getCurrentLv(), c.levelAfter);
        EXPECT_FALSE(player.getShow_WinLayer());
    }
}

TEST_F(LevelEndTest, AFailureShowsTheLevelAndItsBubblesAndRefundsNothing) {
    MusicManager::GetInstance()->setMusicSwitch(true);
    player.setCurrentLv(27);
    player.setLife(4);
    open(WyxGameOver::createOver(kCounts));

    EXPECT_EQ(text("level_num"), "27");
    EXPECT_THAT(
        (std::array{text("red_num"), text("yellow_num"), text("blue_num"), text("green_num"), text("violet_num")}),
        testing::ElementsAre("12", "9", "15", "7", "0"));
    EXPECT_THAT(driver.music(), testing::HasSubstr("Lost"));
    // The losing music has ended by then and the scene's own has taken over.
    driver.wait(8.1f);
    EXPECT_EQ(driver.music(), "music/Game_scene.mp3");
    EXPECT_EQ(player.getLife(), 4);
}

TEST_F(LevelEndTest, TheTitleIsCentredHoweverManyDigitsTheLevelHas) {
    for (const int level : {7, 27, 200}) {
        player.setCurrentLv(level);
        Node* popup = open(WyxGameOver::createOver(kCounts));
        driver.wait(2);
        const auto onScreen = [this](const char* name) {
            const Node* label = driver.widget(name);
            // A bounding box is in the parent's coordinates, so it is the parent's transform that
            // takes it to the screen.
            return label->parent()->toScreen().bounds(label->boundingBox());
        };
        // The title is two labels, so its centre lies midway between the left edge of the word and
        // the right edge of the number.
        EXPECT_NEAR((onScreen("level_word").left() + onScreen("level_num").right()) / 2, 360, 1) << level;
        popup->removeFromParent();
    }
}

TEST_F(LevelEndTest, NoTouchReachesTheBoardEvenDuringThePopIn) {
    Node* won = open(WyxGameWin::createWin(100, 3, kCounts));
    // Taps without any wait after opening, while the popup is still growing and may not cover the
    // board yet.
    tapAllRound();
    won->removeFromParent();
    open(WyxGameOver::createOver(kCounts));
    tapAllRound();
    EXPECT_EQ(host->touches, 0);
}

} // namespace
} // namespace hexpot
