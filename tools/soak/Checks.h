#pragma once

#include "driver/Driver.h"

// What must hold at any moment of any game. Each check throws a DriverError that says what does not.
namespace hexpot::soak {

/// No bad content has been logged, no saved count is negative, and the lives are in range.
void checkState(Driver& game);
/// Builds the frame's draw list, and looks at its vertices.
void checkDrawing();

} // namespace hexpot::soak
