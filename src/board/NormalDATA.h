#pragma once

#include <vector>

#include "board/BallProperty.h"
#include "data/GameTypes.h"

namespace hexpot {

/// One level as it is played: its rules and its balls.
struct NormalDATA {
    NormalDATA() = default;
    NormalDATA(LevelMode mode, int shots, int colours, int goal, int star1, int star2, int star3, int colOffset,
               int rowOffset, std::vector<BallProperty> balls);

    /// In file order.
    std::vector<BallProperty> m_balls;
    LevelMode m_mode = LevelMode::Classic;
    /// The play layer counts it down.
    int m_shots = 10;
    int m_colours = 0;
    int m_goal = 6;
    // The scores that earn each star.
    int m_star1 = 1000;
    int m_star2 = 2000;
    int m_star3 = 3000;
    // The cell of the level file that becomes (0, 0), the hub of a wheel.
    int m_col_offset = 0;
    int m_row_offset = 0;
};

} // namespace hexpot
