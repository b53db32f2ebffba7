/*
 * Shoots balls from one fixed point and follows them frame by frame to the end of their flight.
 * fire() sets a ball going as a child of the host, and flyToTheEnd() steps the driver until the
 * ball no longer flies, checking the side walls on the way. The host's fields decide whether cells
 * or a higher ceiling come into play, so a test sets them before the first step.
 */
#include "board/BubbleFixture.h"
#include "board/Grid.h"

namespace hexpot {
namespace {

class BubbleFlightTest : public BubbleFixture {
protected:
    // The direction may have any length, as it is normalized here.
    RefPtr<Bubble> fire(BallType type, Vec2 direction) {
        Bubble* ball = Bubble::create(BallProperty(type));
        ball->setPosition({360, 420});
        host->addChild(ball);
        ball->shootfire(direction.normalized());
        ball->scheduleUpdate();
        return ball;
    }

    /// Returns the highest point of the flight.
    float flyToTheEnd(Bubble* ball) {
        float highest = 0;
        driver.waitFor("the end of the flight", [&] {
            highest = std::max(highest, ball->position().y);
            // The window is 720 wide, so a ball's centre may stray 360 less its radius from the
            // middle; one pixel of slack is allowed.
            EXPECT_NEAR(ball->position().x, 360, 361 - ballRadius());
            return !ball->m_is_flying;
        });
        return highest;
    }
};

TEST_F(BubbleFlightTest, ABallFliesUpwardAtItsOwnSpeedUntilItIsStopped) {
    // Aimed straight down, this ball must still go up.
    const RefPtr<Bubble> plain = fire(BallType::Red, {0, -1});
    const RefPtr<Bubble> fireBall = fire(BallType::Fire, {0, 1});
    driver.step(2);
    plain->stop_shootfire();
    driver.step();
    // The plain ball covers 41 a frame and stops after two, at 502; the fire ball covers 30 and
    // goes on for three, to 510.
    EXPECT_EQ(plain->position(), Vec2(360, 420 + 2 * 41));
    EXPECT_EQ(fireBall->position(), Vec2(360, 420 + 3 * 30));
}

TEST_F(BubbleFlightTest, ABallThatMeetsNothingReboundsOffTheWallsAndDiesAboveTheScreen) {
    const RefPtr<Bubble> ball = fire(BallType::Red, {2, 1});
    EXPECT_NEAR(flyToTheEnd(ball), 1280 + ballRadius(), 1);
    // With two across for one up, a climb of about 860 takes the ball some 1720 sideways, enough
    // for three walls.
    EXPECT_EQ(host->wallContacts, 3);
    EXPECT_EQ(ball->m_life, 0);
    driver.wait(0.3f);
    EXPECT_EQ(ball->parent(), nullptr);
}

TEST_F(BubbleFlightTest, AroundAWheelABallComesBackFromTheTopAndDiesAtTheBottom) {
    const RefPtr<Bubble> ball = fire(BallType::Red, {0, 1});
    ball->m_bounce_top = true;
    EXPECT_LT(flyToTheEnd(ball), 1162);
    EXPECT_NEAR(ball->position().y, 240 + ballRadius(), 1);
}

TEST_F(BubbleFlightTest, AFireBallBurstsAtItsSecondWallOrAtTheTop) {
    const RefPtr<Bubble> flat = fire(BallType::Fire, {4, 1});
    flyToTheEnd(flat);
    EXPECT_EQ(host->wallContacts, 2);
    // It meets the right wall first, so the second contact is at the left, one radius from the
    // edge.
    EXPECT_NEAR(flat->position().x, ballRadius(), 1);

    const RefPtr<Bubble> steep = fire(BallType::Fire, {0, 1});
    // Even with the top set to bounce, a fire ball ends there.
    steep->m_bounce_top = true;
    flyToTheEnd(steep);
    EXPECT_NEAR(steep->position().y, 1160, 1);
}

TEST_F(BubbleFlightTest, ABallAsksItsHostEveryTwentyPixelsAndAtEachWallAndWaitsWhereItIsStopped) {
    const RefPtr<Bubble> ball = fire(BallType::Red, {1, 1});
    host->cellsFrom = 900;
    driver.step(30);
    // A ball held by the host still counts as flying; m_at_cell tells that it has arrived.
    ASSERT_TRUE(ball->m_is_flying);
    EXPECT_TRUE(ball->m_at_cell);
    EXPECT_EQ(ball->position(), host->testPoints.back());
    EXPECT_GE(ball->position().y, 900);
    // The point before the last lay below 900, so the ball took the first point at which the host
    // said stop.
    EXPECT_LT(host->testPoints.end()[-2].y, 900);
    EXPECT_EQ(host->wallContacts, 1);
    // The first steps are strides, and the wall is met between two.
    EXPECT_NEAR(host->testPoints.front().distance({360, 420}), 20, 0.01);
    // The wall is one of the test points, and it is asked about once, not again on the way back.
    EXPECT_EQ(std::ranges::count_if(host->testPoints, [](Vec2 point) { return point.x + ballRadius() >= 720; }), 1);
}

TEST_F(BubbleFlightTest, ABallFliesOnAboveTheWindowWhileCellsUpThereCanStopIt) {
    host->ceiling = 2000;
    const RefPtr<Bubble> ball = fire(BallType::Red, {0, 1});
    // A ceiling given by the host is the end itself, with no radius added as there is above the
    // window.
    EXPECT_NEAR(flyToTheEnd(ball), 2000, 1);
}

} // namespace
} // namespace hexpot
