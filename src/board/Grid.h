#pragma once

#include "data/Prelude.h"
#include "engine/scene/Director.h"

// The measures of the hexagonal board and of the screen around it, in design pixels.
namespace hexpot {

/// Cells in a long row; a short row has one fewer.
constexpr int kBoardColumns = 11;
/// The row of the invisible ceiling anchors.
constexpr int kCeilingRow = -1;
/// How far neighbouring rows reach into one another.
constexpr float kRowOverlap = 7;

inline float cellSize() {
    return visibleSize().width / kBoardColumns;
}

inline float ballRadius() {
    return cellSize() / 2;
}

inline float rowPitch() {
    return cellSize() - kRowOverlap;
}

/// The height of the top bar, and of the item bar.
inline float barHeight() {
    return 0.09375f * visibleSize().height;
}

/// The lower edge of the top bar.
inline float playfieldTop() {
    return visibleSize().height - barHeight();
}

inline float launcherHeight() {
    return 0.328125f * visibleSize().height;
}

} // namespace hexpot
