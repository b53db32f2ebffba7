/*
 * Checks how a finger becomes a dotted guide and then a shot, and where the ball ends. A press
 * shows the guide, a move redraws it and a release fires, so tests read the dots or the path while
 * the finger is still down. Shots are judged by the count shown, the ball queue and the cells of
 * the board, mostly after the flight has settled.
 */
#include "driver/game/MapSteps.h"
#include "engine/input/Input.h"
#include "play/NodeLine.h"
#include "play/PlayTest.h"
#include "screens/play_ui/ShootPanel.h"

namespace hexpot {
namespace {

// One row of eleven cells with no two neighbours alike, so a ball that lands below it touches at
// most one of its own colour on either side.
constexpr const char* kBoard = "B G R Y B G R Y B G R";

class AimingTest : public PlayTest {
protected:
    std::vector<Vec2> dots() const {
        std::vector<Vec2> shown;
        // The tests take the first dot as the one nearest the launcher and the last as the far
        // end, so the order found is kept and hidden dots are left out.
        for (const line* dot : driver.findAll<line>()) {
            if (dot->isShown()) {
                shown.push_back(dot->position());
            }
        }
        return shown;
    }
    /// Of a guide that starts to the right.
    int dotsAfterTheWall() const {
        const std::vector<Vec2> all = dots();
        // The rightmost dot marks the turn at the wall and is not counted itself. With x at 500,
        // 600, 700, 650 and 600 the result is 2; with no dots it is -1.
        return static_cast<int>(all.end() - std::ranges::max_element(all, {}, &Vec2::x)) - 1;
    }
    // A fired ball stays at the front of the queue until its flight is over.
    bool isFlying() const { return layer().queue().front()->m_is_flying; }
};

TEST_F(AimingTest, TheGuideIsDottedToTheBoardButOnlyBrieflyPastAWall) {
    play(kBoard);
    driver.press(driver.aimPoint(0));
    EXPECT_NEAR(dots().front().distance(layer().launcherPoint()), 80, 0.1);
    EXPECT_GT(dots().back().y, 1000);

    driver.moveTo(driver.aimPoint(60));
    EXPECT_THAT(dotsAfterTheWall(), testing::AnyOf(1, 2));
    // Only about 6 degrees above the horizontal, which is too flat to aim, so the guide goes away.
    driver.moveTo(layer().launcherPoint() + Vec2{200, 20});
    EXPECT_THAT(dots(), testing::IsEmpty());
}

TEST_F(AimingTest, TheBluePotionDotsTheWholeWay) {
    play(kBoard, "", {.potion = PotionNumber::Blue});
    driver.press(driver.aimPoint(60));
    // The same angle of 60 that leaves one or two dots past the wall without the potion.
    EXPECT_GT(dots().back().y, 1000);
}

TEST_F(AimingTest, OnlyASingleFingerThatStaysClearOfTheLauncherFires) {
    play(kBoard);
    const Vec2 above = driver.aimPoint(10);
    const Vec2 level = layer().launcherPoint() + Vec2{250, 30};
    driver.tapAt(level);
    driver.drag(above, level);

    driver.press(above, 0);
    // The second finger comes down before the first is lifted, so neither release may fire.
    driver.press(driver.aimPoint(-10), 1);
    driver.release(above, 0);
    driver.release(driver.aimPoint(-10), 1);

    driver.press(above);
    Input::get().cancelTouches();
    // One count covers all four gestures: the flat tap, the drag that ends flat, the two fingers
    // and the cancelled touch. The tap that follows shows that the same point does fire when used
    // alone.
    EXPECT_EQ(shotsShown(), 20);

    driver.tapAt(above);
    EXPECT_EQ(shotsShown(), 19);
}

TEST_F(AimingTest, AFingerBelowTheLauncherShootsAwayFromItself) {
    play(kBoard);
    // The shot goes the opposite way, so a finger to the lower left sends the ball up and to the
    // right.
    driver.tapAt(layer().launcherPoint() + Vec2{-100, -160});
    ASSERT_TRUE(isFlying());
    EXPECT_GT(layer().queue().front()->m_velocity.x, 0);
    EXPECT_GT(layer().queue().front()->m_velocity.y, 0);
}

TEST_F(AimingTest, ATouchRefusedDuringFlightDoesNotSpoilTheNextShot) {
    play(kBoard);
    driver.fire(0);
    driver.tapAt(driver.aimPoint(20));
    driver.settle();
    EXPECT_EQ(shotsShown(), 19);
    driver.shoot(20);
    EXPECT_EQ(shotsShown(), 18);
}

TEST_F(AimingTest, ABallThatLeavesTheTopOfTheScreenIsSpent) {
    play(kBoard);
    driver.fire(0);
    // Lifted past the row of cells, the ball meets none of them: the board keeps its 11 while the
    // shot is still used up.
    layer().queue().front()->setPositionY(1250);
    driver.settle();
    EXPECT_EQ(cellCount(), 11);
    EXPECT_EQ(shotsShown(), 19);
}

TEST_F(AimingTest, TheSwapTurnsTheBallsThatAreShown) {
    for (const auto& [potion, shown] : {std::pair{PotionNumber::None, 2}, {PotionNumber::Red, 3}}) {
        play(kBoard, "", {.potion = potion});
        Bubbles expected = layer().queue();
        // Only the shown balls change places: a, b, c becomes b, a, c with two shown and b, c, a
        // with three.
        std::rotate(expected.begin(), expected.begin() + 1, expected.begin() + shown);
        driver.tap(driver.find<ShootPanel>()->swapButton());
        driver.wait(0.3f);
        EXPECT_TRUE(layer().queue() == expected);
        EXPECT_LT(expected.front()->position().distance(layer().launcherPoint()), 0.1);
        EXPECT_EQ(std::ranges::count_if(expected, [](const Bubble* ball) { return ball->isShown(); }), shown);
        EXPECT_NE(layer().findNamed("halo"), nullptr);
    }
}

TEST_F(AimingTest, AShotUpTheChannelOfADeepBoardLandsAtItsTopWhereTheGuideSaid) {
    // The top rows of both stand above the window.
    for (const auto& [level, column, row] : {std::tuple{5, 5, 2}, {7, 5, 3}}) {
        SCOPED_TRACE(level);
        standAt(level);
        unlockItemsBefore(kLastLevel);
        driver.enterLevel({level});
        driver.waitForPlay();
        driver.loadLauncher(Green);
        const std::size_t cells = layer().board().size();
        const std::size_t balls = layer().queue().size();

        driver.press(driver.aimPoint(0));
        // Read before the release, which fires from the same point, so the forecast cell can be
        // compared with the one the ball takes.
        const AimPath guide = layer().guide().path();
        ASSERT_NE(guide.target, nullptr);
        EXPECT_EQ(layer().Straighten_pos(*guide.target, guide.end, guide.heading), Vec2(column, row));
        driver.release(driver.aimPoint(0));
        driver.settle();
        EXPECT_EQ(layer().queue().size(), balls - 1);
        ASSERT_EQ(layer().board().size(), cells + 1);
        ASSERT_NE(driver.cell(column, row), nullptr);
        EXPECT_EQ(driver.cell(column, row)->m_type, Green);
    }
}

TEST_F(AimingTest, TheCeilingStandsOverTheTopCellAsTheBoardScrollsAndChanges) {
    standAt(5);
    driver.enterLevel({5});
    driver.waitForPlay();
    // Measured in the layer's coordinates, so the height follows the board as it scrolls; it is
    // worked out anew at each call because a shot may change the cells.
    const auto topCell = [&] {
        float top = 0;
        for (const Bubble* cell : layer().board().cells()) {
            top = std::max(top, layer().fromBoard(cell->position()).y);
        }
        return top;
    };
    const float above = layer().flightCeiling() - topCell();
    ASSERT_GT(topCell(), visibleSize().height);
    EXPECT_GT(above, 0);

    Node& board = *layer().boardNode();
    // Lowering the board by 200 has to lower the ceiling by 200 too, or the gap would change.
    board.setPositionY(board.position().y - 200);
    EXPECT_FLOAT_EQ(layer().flightCeiling() - topCell(), above);
    driver.loadLauncher(Green);
    driver.shoot(0);
    driver.settle();
    EXPECT_FLOAT_EQ(layer().flightCeiling() - topCell(), above);
}

} // namespace
} // namespace hexpot
