/*
 * Builds a level from its header values and its balls; the list comes by value and is moved in, so
 * a temporary is not copied.
 */
#include "board/NormalDATA.h"

#include <utility>

namespace hexpot {

NormalDATA::NormalDATA(LevelMode mode, int shots, int colours, int goal, int star1, int star2, int star3, int colOffset,
                       int rowOffset, std::vector<BallProperty> balls)
    : m_balls(std::move(balls)),
      m_mode(mode),
      m_shots(shots),
      m_colours(colours),
      m_goal(goal),
      m_star1(star1),
      m_star2(star2),
      m_star3(star3),
      m_col_offset(colOffset),
      m_row_offset(rowOffset) {}

} // namespace hexpot
