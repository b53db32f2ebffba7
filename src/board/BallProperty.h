#pragma once

#include "board/BallType.h"

namespace hexpot {

/// One ball of a level: what it is and in which cell it stands.
struct BallProperty {
    constexpr explicit BallProperty(BallType type, BallAttribute attr = BallAttribute::Plain, int column = 0,
                                    int row = 0)
        : m_type(type), m_attr(attr), m_col(column), m_row(row) {}

    constexpr bool operator==(const BallProperty&) const = default;

    BallType m_type;
    BallAttribute m_attr;
    int m_col;
    int m_row;
};

} // namespace hexpot
