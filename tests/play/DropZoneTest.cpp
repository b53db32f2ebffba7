/*
 * Drops balls into the zone below the board, mostly without firing a shot, and checks what the
 * pots and bats pay. The drop helper hands a ball to the zone, which lists it in m_balls until it
 * is paid, and waitUntilEmpty waits for that and returns the points gained. Tests that need an
 * undisturbed fall dismiss the bats first, because a bat deflects balls and adds points of its
 * own. The bat tests mostly call the bats and their control directly.
 */
#include "board/Grid.h"
#include "play/dropzone/PotLayers.h"
#include "play/dropzone/TheBianfuControl.h"
#include "play/dropzone/gamePhysicalNode.h"
#include "services/Random.h"
#include "support/LevelTest.h"

namespace hexpot {
namespace {

class DropZoneTest : public LevelTest {
protected:
    DropZoneTest() {
        // The first star needs a million points, far more than a handful of balls can earn.
        driver.startLevel("level 1: stars 1000000 2000000 3000000\nR R G G B B R R G G B");
        driver.wait(1);
        // Drops the sounds of the level's start, so that later checks hear only what the test
        // itself causes.
        driver.forgetSounds();
    }

    gamePhysicalNode& zone() const { return *driver.find<gamePhysicalNode>(); }
    TheBianfuControl& bats() const { return *driver.find<TheBianfuControl>(); }

    // The condition itself calls comb_false, so the request is repeated at each poll until no bat
    // is listed.
    void dismissBats() {
        driver.waitFor("the bats to leave", [this] {
            bats().comb_false();
            return bats().bats().empty();
        });
    }

    // The returned RefPtr keeps the ball alive after the zone has finished with it, for tests that
    // read it later; other callers simply discard it.
    RefPtr<Bubble> drop(Vec2 from, BallType type = BallType::Red) {
        Bubble* ball = Bubble::create(BallProperty(type));
        ball->setPosition(from);
        driver.layer().addChild(ball);
        zone().ball_simple_dowm(ball);
        return ball;
    }

    /// Returns the points scored meanwhile.
    int waitUntilEmpty() {
        const int before = driver.layer().score();
        driver.waitFor(
            "the drop zone to empty", [this] { return zone().m_balls.empty(); }, 30);
        return driver.layer().score() - before;
    }
};

TEST_F(DropZoneTest, ABallFallsIntoThePotBelowItAndIsPaidThere) {
    dismissBats();
    for (const auto& [x, points, sound] : {std::tuple{77, 100, "sfx_ball_enter_bucket_1.mp3"},
                                           {224, 500, "sfx_ball_enter_bucket_2.mp3"},
                                           {359, 1000, "sfx_ball_enter_bucket_3.mp3"},
                                           {494, 500, "sfx_ball_enter_bucket_2.mp3"},
                                           {641, 100, "sfx_ball_enter_bucket_1.mp3"}}) {
        // Only a weak pointer is kept, so the null check below proves that nothing else still owns
        // the paid ball.
        const WeakPtr<Bubble> ball = drop({x, 240}).get();
        EXPECT_EQ(waitUntilEmpty(), points);
        EXPECT_EQ(driver.sounds().back(), sound);
        EXPECT_EQ(ball.get(), nullptr);
    }
}

TEST_F(DropZoneTest, AStreamIntoOnePotSharesItsSplashItsLightAndARunningSum) {
    const auto* pots = driver.find<WyxGamePotAfter>();
    // The second round must show 3000 again, not 6000: the running sum starts afresh once the
    // first label has gone.
    for (int round = 0; round < 2; ++round) {
        for (const int y : {175, 180, 185}) {
            drop({359, y});
        }
        waitUntilEmpty();
        // Three balls share these two children; separate effects for each ball would leave more.
        EXPECT_EQ(pots->m_splash_nodes[2]->children().size(), 2U);
        EXPECT_EQ(dynamic_cast<Label&>(*pots->m_score_nodes[2]->childNamed("Bat_score")).text(), "3000");
        driver.wait(3);
        EXPECT_TRUE(pots->m_splash_nodes[2]->children().empty());
        EXPECT_TRUE(pots->m_score_nodes[2]->children().empty());
    }
}

TEST_F(DropZoneTest, AFrenzyDoublesWhatAPotPays) {
    driver.startLevel("level 20: colours 5 stars 1000000 2000000 3000000\nX X X X X X X X X X X\n R R B B G G Y Y R R");
    for (const int column : {0, 2, 4, 6, 8}) {
        // A ball at column + 1 of row 2 touches columns column and column + 1 of row 1, which hold
        // a pair, so each shot scores. The rainbow is then the sixth scoring shot in a row.
        driver.shootInto(driver.cell(column, 1)->m_type, column + 1, 2);
    }
    driver.shootInto(BallType::Rainbow, 4, 1);
    ASSERT_TRUE(driver.layer().isFrenzy());
    dismissBats();

    drop({359, 175});
    EXPECT_EQ(waitUntilEmpty(), 2000);
    // A bounce count of 5 has the ball paid where it is; the 500 of the pot below is doubled as
    // well.
    drop({224, 600})->m_bounce_count = 5;
    EXPECT_EQ(waitUntilEmpty(), 1000);
}

TEST_F(DropZoneTest, TheResultCountsThePottedBallsOfEachColour) {
    using enum BallType;
    dismissBats();
    // Eleven balls fall here and a restless one follows, which gives the 12 payments. Lava and the
    // bomb are paid but appear under no colour, and the fourth violet is the restless ball.
    for (const BallType type : {Red, Red, Red, Blue, Blue, Green, Violet, Violet, Violet, Lava, Bomb}) {
        drop({359, 175}, type);
    }
    drop({359, 600}, Violet)->m_bounce_count = 5;
    EXPECT_EQ(waitUntilEmpty(), 12 * 1000) << "what has no colour is paid too";

    driver.layer().show_gameover();
    for (const auto& [label, count] :
         {std::pair{"red_num", "3"}, {"yellow_num", "0"}, {"blue_num", "2"}, {"green_num", "1"}, {"violet_num", "4"}}) {
        EXPECT_EQ(driver.widget<Label>(label)->text(), count) << label;
    }
}

TEST_F(DropZoneTest, ThePotsShowTheirPointsWhileABallIsFalling) {
    const Widget* labels = driver.widget("Panel_drop_score");
    EXPECT_EQ(labels->position().y, -100);
    // The ball starts high up, so that it is still falling when the labels are checked after 0.6
    // seconds.
    drop({359, 1500});
    driver.wait(0.6f);
    EXPECT_EQ(labels->position().y, 0);
    waitUntilEmpty();
    driver.wait(0.6f);
    EXPECT_EQ(labels->position().y, -100);
}

TEST_F(DropZoneTest, ACellFromAboveTheTopWallReachesAPot) {
    dismissBats();
    // The reference is held so that the last position can be read after payment; a value below
    // 1280 shows that the ball did come down and was not paid far above.
    const RefPtr<Bubble> ball = drop({359, 6000});
    EXPECT_GT(waitUntilEmpty(), 0);
    EXPECT_LT(ball->position().y, 1280);
}

TEST_F(DropZoneTest, ARestlessBallIsPaidWhereItIsWithoutASplash) {
    drop({224, 600})->m_bounce_count = 5;
    // The ball never enters a pot, yet x = 224 lies over the second one, so it earns that pot's
    // 500.
    EXPECT_EQ(waitUntilEmpty(), 500);
    EXPECT_THAT(driver.sounds(), testing::IsEmpty());
}

TEST_F(DropZoneTest, AWedgedBallIsPaidWhereItIs) {
    dismissBats();
    // The bumpers stand evenly on both sides of x = 224, where the ball is dropped, and hold it
    // up.
    for (const float x : {184.0f, 264.0f}) {
        Node* bumper = driver.show(Node::create());
        bumper->setPosition({x, 500 - ballRadius()});
        zone().add_box(bumper);
    }
    drop({224, 522});
    EXPECT_EQ(waitUntilEmpty(), 500);
}

TEST_F(DropZoneTest, ABallBouncesOffABatAndScores) {
    TheBianfu* bat = bats().bats().back();
    const int before = driver.layer().score();
    const RefPtr<Bubble> ball = drop(bat->position() + Vec2{0, 85});
    driver.waitFor(
        "the hit", [&] { return ball->m_bat_hits > 0; }, 1);
    EXPECT_EQ(driver.layer().score() - before, 25);
    EXPECT_NE(bat->childNamed("Bat_score"), nullptr);
}

// The check is the wait itself: each round's 100 balls must leave the zone within the limit that
// waitUntilEmpty sets. Forty rounds with random positions cover many arrangements of bats.
TEST_F(DropZoneTest, NoBallStaysInTheZoneWhereverTheBatsHang) {
    for (int round = 0; round < 40; ++round) {
        dismissBats();
        for (int bat = 0; bat < 6; ++bat) {
            bats().init_bianfu({});
        }
        driver.wait(0.6f);
        for (int ball = 0; ball < 100; ++ball) {
            drop({BubbleRandInt(33, 687), BubbleRandInt(200, 1100)});
        }
        waitUntilEmpty();
    }
}

using BatTest = DropZoneTest;

TEST_F(BatTest, QuickHitsMultiplyThePointsUpToElevenTimes) {
    TheBianfu* bat = bats().bats().front();
    // A hit 0.2 seconds after the last one continues the run and pays double, while a pause of 0.5
    // seconds starts again at 25.
    for (const auto& [pause, points] : {std::pair{0.5f, 25}, {0.2f, 50}, {0.5f, 25}}) {
        driver.wait(pause);
        EXPECT_EQ(bat->collide(), points);
    }
    for (int promotion = 0; promotion < 3; ++promotion) {
        bat->shenglevel();
    }
    // Ends any run, so that the first hit below counts as number one. Three promotions have raised
    // the base from 25 to 125; hit 2 pays 250, hit 11 pays 1375, and hits 12 and 13 stay there.
    driver.wait(0.5f);
    for (int hit = 1; hit <= 13; ++hit) {
        EXPECT_EQ(bat->collide(), 125 * std::min(hit, 11));
    }
}

TEST_F(BatTest, RequestsBeyondSixBatsPromoteTheOldestOfTheLowestLevel) {
    // Some arrangements leave no room for a sixth.
    for (int attempt = 0; attempt < 20 && bats().bats().size() < 6; ++attempt) {
        dismissBats();
        for (int request = 0; request < 6; ++request) {
            bats().init_bianfu({300, 800});
        }
        driver.wait(0.6f);
    }
    for (TheBianfu* bat : bats().bats()) {
        // Levelling the bats leaves age alone to decide who is promoted first.
        bat->m_bat_level = BatLevel::Blue;
    }
    for (int request = 0; request < 12; ++request) {
        bats().init_bianfu({});
        // Requests 0 to 5 raise bats 0 to 5 to Green in list order; request 6 returns to bat 0 and
        // makes it Gold.
        EXPECT_EQ(bats().bats().at(request % 6)->m_bat_level, request < 6 ? BatLevel::Green : BatLevel::Gold);
    }
    driver.forgetSounds();
    // With all six at Gold, a further request changes nothing and makes no sound.
    bats().init_bianfu({});
    EXPECT_EQ(bats().bats().size(), 6U);
    EXPECT_THAT(driver.sounds(), testing::IsEmpty());
}

TEST_F(BatTest, BatsKeepClearOfEachOtherAndOfTheLauncher) {
    for (int round = 0; round < 50; ++round) {
        dismissBats();
        for (int request = 0; request < 8; ++request) {
            bats().init_bianfu({});
        }
        driver.wait(0.6f);
        for (const TheBianfu* bat : bats().bats()) {
            const Vec2 at = bat->position();
            EXPECT_TRUE(at.y >= 226 && at.y <= 387 && (at.x <= 295 || at.x >= 490)) << at.x << "," << at.y;
            const auto isNear = [at](const TheBianfu* other) { return other->position().distance(at) < 91; };
            // The bat counts itself, as its distance to itself is 0, so 1 means that no other bat
            // is within 91.
            EXPECT_EQ(std::ranges::count_if(bats().bats(), isNear), 1);
        }
        EXPECT_LE(std::ranges::count_if(bats().bats(), [](const TheBianfu* bat) { return bat->m_spot.x < 360; }), 4);
    }
}

TEST_F(BatTest, ABatThatHasFlownAwayComesBackAlive) {
    // The reference keeps the bat alive once it has left the scene, so that it can be added again.
    const RefPtr<TheBianfu> veteran = bats().bats().front();
    bats().comb_false();
    EXPECT_TRUE(bats().bats().empty());
    driver.wait(0.95f);
    // The bat is already off the list but still in the scene; a hit this late must not stop it
    // from leaving.
    veteran->collide();
    driver.wait(0.1f);
    EXPECT_EQ(veteran->parent(), nullptr);

    driver.layer().addChild(veteran);
    driver.wait(3);
    // If its clock had stood still, this hit would follow the earlier one at once and pay 50.
    EXPECT_EQ(veteran->collide(), 25) << "its clock runs again";
    driver.wait(3);
    const auto shown = std::ranges::find_if(veteran->children(), [](const Node* child) { return child->isVisible(); });
    EXPECT_EQ(dynamic_cast<Armature&>(*shown->get()).movement(), "daiji");
}

} // namespace
} // namespace hexpot
