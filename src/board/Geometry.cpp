#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "data/BubbleDataMgr.h"

namespace hexpot {
namespace {

constexpr int kFullTurn = 360;
/// How far the ceiling anchors stand below the top of their cells.
constexpr float kCeilingInset = 10;
constexpr int kActiveRows = 7;
constexpr int kVisibleRows = 9;

// The rings round a cell of a long row, counter-clockwise from the upper right. The rules visit them in this order.
constexpr std::array<Vec2, 6> kFirstRing{{{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}}};
constexpr std::array<Vec2, 12> kSecondRing{
    {{1, -2}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {1, 1}, {2, 0}, {1, -1}}};
// clang-format off
constexpr std::array<Vec2, 18> kThirdRing{{
    {1, -3}, {0, -3}, {-1, -3}, {-2, -3}, {-2, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-2, 2},
    {-2, 3}, {-1, 3}, {0, 3}, {1, 3}, {2, 2}, {2, 1}, {3, 0}, {2, -1}, {2, -2}}};
// clang-format on

bool isOdd(float number) {
    return static_cast<int>(number) % 2 != 0;
}

bool evenRowsAreLong() {
    return playerData().getbubbleposPY() != 0;
}

/// A short row holds one cell fewer and stands half a cell to the right of the long ones.
bool isShortRow(float row) {
    return isOdd(row) == evenRowsAreLong();
}

bool isWheel() {
    return playerData().m_levelMode == LevelMode::Wheel;
}

float lastColumn(float row) {
    return isShortRow(row) ? kBoardColumns - 2 : kBoardColumns - 1;
}

template <std::size_t N>
std::vector<Vec2> ringAround(Vec2 cell, const std::array<Vec2, N>& ring) {
    const bool fromShortRow = isShortRow(cell.y);
    std::vector<Vec2> cells;
    cells.reserve(N);
    for (const Vec2 offset : ring) {
        // Seen from a short row, the long rows begin one column further left.
        cells.push_back(cell + offset + Vec2{fromShortRow && isOdd(offset.y) ? 1 : 0, 0});
    }
    return cells;
}

} // namespace

Vec2 AlgorithmFunc::Enter_pos_Back_pos(Vec2 cell) {
    const float halfCells = (isShortRow(cell.y) ? 1.0f : 0.0f) - (evenRowsAreLong() ? 0.0f : 1.0f);
    return {cellSize() * cell.x + ballRadius() * halfCells,
            cellSize() - kCeilingInset - (cell.y - kCeilingRow) * rowPitch()};
}

Vec2 AlgorithmFunc::Enter_pos_Back_pos_with_this(Vec2 cell, const Node* node) {
    return Enter_pos_Back_pos(cell) + node->position();
}

bool AlgorithmFunc::Check_is_outWorld(Vec2 cell) {
    return !isWheel() && (cell.x < 0 || cell.y < 0 || cell.x > lastColumn(cell.y));
}

std::vector<Vec2> AlgorithmFunc::GetRoundPosALLVt(Vec2 cell) {
    return ringAround(cell, kFirstRing);
}

std::vector<Vec2> AlgorithmFunc::GetRoundPosVt(Vec2 cell) {
    std::vector<Vec2> neighbours = GetRoundPosALLVt(cell);
    // The ceiling anchors reach past both ends of their row; only a cell at the very end has its neighbours cut.
    if (!isWheel() && (cell.x == 0 || cell.x == lastColumn(cell.y))) {
        std::erase_if(neighbours, [](Vec2 other) { return other.x < 0 || other.x > lastColumn(other.y); });
    }
    return neighbours;
}

std::vector<Vec2> AlgorithmFunc::GetRoundPosSideVt(Vec2 cell) {
    std::vector<Vec2> neighbours = GetRoundPosVt(cell);
    if (!isWheel()) {
        std::erase_if(neighbours, [cell](Vec2 other) { return other.y >= cell.y; });
    }
    return neighbours;
}

std::vector<Vec2> AlgorithmFunc::GetRoundPosSecondVt(Vec2 cell) {
    return ringAround(cell, kSecondRing);
}

std::vector<Vec2> AlgorithmFunc::GetRoundPosThirdVt(Vec2 cell) {
    return ringAround(cell, kThirdRing);
}

bool AlgorithmFunc::Check_is_round(Vec2 a, Vec2 b) {
    return std::ranges::count(GetRoundPosALLVt(a), b) > 0;
}

Vec2 AlgorithmFunc::GetPosFromAngle(Vec2 v, float degrees) {
    const float radians = std::fmod(degrees, static_cast<float>(kFullTurn)) * kRadiansPerDegree;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 AlgorithmFunc::GetPosFromBackAngle(Vec2 v, float degrees) {
    return GetPosFromAngle(v, -degrees);
}

float AlgorithmFunc::keep_in_360(int degrees) {
    return static_cast<float>(degrees > kFullTurn ? (degrees - 1) % kFullTurn + 1 : degrees);
}

bool AlgorithmFunc::Check_is_can_see_bubble(Vec2 cell, int lowestRow) {
    return cell.y > static_cast<float>(lowestRow - kActiveRows);
}

bool AlgorithmFunc::Check_is_can_see(Vec2 cell, int lowestRow) {
    return cell.y > static_cast<float>(lowestRow - kVisibleRows);
}

} // namespace hexpot
