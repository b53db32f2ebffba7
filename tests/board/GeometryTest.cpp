/*
 * Checks the arithmetic that gives hexagonal cells their places on the screen, lists their
 * neighbours and rings, and turns points about the origin. The results depend on state shared
 * through the player data, namely the row parity and the level mode, so these are set before
 * AlgorithmFunc is called. The ring test measures distance with stepsBetween, which works from
 * places alone and so does not lean on the neighbour functions under test.
 */
#include <gmock/gmock.h>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "data/BubbleDataMgr.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using testing::ElementsAre;
using Cells = std::vector<Vec2>;

class GeometryTest : public GameTest {
protected:
    // With parity 1 the odd rows stand half a cell to the right: cell {0, 1} has its place at x =
    // cell / 2, and with parity 0 at -cell / 2.
    GeometryTest() { playerData().setbubbleposPY(1); }
};

/// How many steps from neighbour to neighbour lie between two cells, judged by their places alone.
int stepsBetween(Vec2 a, Vec2 b) {
    const Vec2 offset = AlgorithmFunc::Enter_pos_Back_pos(b) - AlgorithmFunc::Enter_pos_Back_pos(a);
    const auto rows = static_cast<int>(std::lround(std::abs(offset.y) / rowPitch()));
    const auto halfCells = static_cast<int>(std::lround(std::abs(offset.x) / ballRadius()));
    // Each step to another row also moves half a cell sideways, so only the half cells beyond that
    // cost more, two to a step. One row and five half cells make 1 + (5 - 1) / 2 = 3.
    return rows + std::max(0, (halfCells - rows) / 2);
}

TEST_F(GeometryTest, CellsStandOnAStaggeredGrid) {
    const float cell = 720.0f / 11;
    const struct {
        int parity;
        Vec2 cell;
        Vec2 place;
    } cases[] = {
        {1, {0, 0}, {0, -3}}, {1, {0, 1}, {cell / 2, 4 - cell}},  {1, {2, -1}, {2.5f * cell, cell - 10}},
        {0, {0, 0}, {0, -3}}, {0, {0, 1}, {-cell / 2, 4 - cell}},
    };
    for (const auto& c : cases) {
        playerData().setbubbleposPY(c.parity);
        EXPECT_LT(AlgorithmFunc::Enter_pos_Back_pos(c.cell).distance(c.place), 0.001f) << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(GeometryTest, EachRingHoldsEveryCellAtItsDistanceInCounterClockwiseOrder) {
    const std::array rings{AlgorithmFunc::GetRoundPosALLVt, AlgorithmFunc::GetRoundPosSecondVt,
                           AlgorithmFunc::GetRoundPosThirdVt};
    for (const int parity : {0, 1}) {
        playerData().setbubbleposPY(parity);
        // The centres cover even, odd and negative rows. In C++ -3 % 2 is -1, so a test for odd
        // rows that compares with 1 would fail there.
        for (const Vec2 centre : {Vec2{4, 4}, Vec2{4, 5}, Vec2{-2, -3}, Vec2{0, 0}}) {
            for (int distance = 1; distance <= 3; ++distance) {
                const Cells ring = rings.at(distance - 1)(centre);
                ASSERT_EQ(std::ssize(ring), 6 * distance);
                // The index wraps round, so the last cell is also compared with the first and the
                // ring must close.
                const auto offset = [&](std::size_t i) {
                    return AlgorithmFunc::Enter_pos_Back_pos(ring[i % ring.size()]) -
                           AlgorithmFunc::Enter_pos_Back_pos(centre);
                };
                // Row numbers grow downwards while y grows upwards, so a smaller row lies higher.
                EXPECT_TRUE(offset(0).x > 0 && ring[0].y == centre.y - distance) << "starts at the upper right";
                for (std::size_t i = 0; i < ring.size(); ++i) {
                    EXPECT_EQ(stepsBetween(centre, ring[i]), distance);
                    EXPECT_TRUE(AlgorithmFunc::Check_is_round(ring[i], ring[(i + 1) % ring.size()]));
                    // A positive cross product means that the next cell lies counter-clockwise of
                    // this one.
                    EXPECT_GT(offset(i).cross(offset(i + 1)), 0);
                }
            }
        }
    }
}

TEST_F(GeometryTest, NeighboursStopAtTheEndsOfRowsButReachTheCeiling) {
    // With parity 1 even rows hold columns 0 to 10 and odd rows 0 to 9, so {10, -1} is left out.
    // Row -1 is listed although it lies above the top row.
    EXPECT_THAT(AlgorithmFunc::GetRoundPosVt({10, 0}), ElementsAre(Vec2{9, -1}, Vec2{9, 0}, Vec2{9, 1}));
    EXPECT_THAT(AlgorithmFunc::GetRoundPosVt({0, 2}), ElementsAre(Vec2{0, 1}, Vec2{0, 3}, Vec2{1, 2}));
    EXPECT_THAT(AlgorithmFunc::GetRoundPosVt({0, 1}),
                ElementsAre(Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 2}, Vec2{1, 2}, Vec2{1, 1}));
    EXPECT_THAT(AlgorithmFunc::GetRoundPosVt({9, 1}),
                ElementsAre(Vec2{10, 0}, Vec2{9, 0}, Vec2{8, 1}, Vec2{9, 2}, Vec2{10, 2}));
    // The side neighbours are those in the row above. For {0, 2} the upper left one would be in
    // column -1, so one remains.
    EXPECT_THAT(AlgorithmFunc::GetRoundPosSideVt({0, 2}), ElementsAre(Vec2{0, 1}));
    EXPECT_THAT(AlgorithmFunc::GetRoundPosSideVt({3, 1}), ElementsAre(Vec2{4, 0}, Vec2{3, 0}));

    EXPECT_FALSE(AlgorithmFunc::Check_is_outWorld({10, 0}));
    for (const Vec2 outside : {Vec2{10, 1}, Vec2{11, 0}, Vec2{-1, 0}, Vec2{0, -1}}) {
        EXPECT_TRUE(AlgorithmFunc::Check_is_outWorld(outside));
    }
}

TEST_F(GeometryTest, AWheelHasNoBounds) {
    playerData().m_levelMode = LevelMode::Wheel;
    EXPECT_FALSE(AlgorithmFunc::Check_is_outWorld({-3, -4}));
    EXPECT_EQ(AlgorithmFunc::GetRoundPosVt({0, 0}), AlgorithmFunc::GetRoundPosALLVt({0, 0}));
    EXPECT_EQ(AlgorithmFunc::GetRoundPosSideVt({0, 0}), AlgorithmFunc::GetRoundPosALLVt({0, 0}));
}

TEST_F(GeometryTest, TurningBackUndoesTurning) {
    EXPECT_LT(AlgorithmFunc::GetPosFromAngle({10, 0}, 450).distance({0, 10}), 0.001f);
    for (const float degrees : {-90.0f, 33.0f, 720.0f, 1000.0f}) {
        const Vec2 turned = AlgorithmFunc::GetPosFromAngle({30, -40}, degrees);
        EXPECT_LT(AlgorithmFunc::GetPosFromBackAngle(turned, degrees).distance({30, -40}), 0.001f);
    }
    // Whole turns are taken off, but 720 becomes 360 and not 0, and a negative angle stays as it
    // is.
    for (const auto& [angle, kept] : {std::pair{725, 5}, {720, 360}, {360, 360}, {-30, -30}}) {
        EXPECT_EQ(AlgorithmFunc::keep_in_360(angle), kept);
    }
}

} // namespace
} // namespace hexpot
