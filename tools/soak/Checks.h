#pragma once

#include "driver/Driver.h"

// What must hold at any moment of any game. Each check throws a DriverError that says what does not.
namespace hexpot::soak {

/// No bad content has been logged, no saved count is negative, the lives are in range, no dialog is open twice, and
/// no level has two endings.
void checkState(Driver& game);
/// For a map without dialogs: nothing of a level or of a dialog lingers on.
void checkBareMap(const Driver& game);
/// Builds the frame's draw list, and looks at its vertices.
void checkDrawing();

} // namespace hexpot::soak
