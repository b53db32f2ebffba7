#pragma once

#include <ostream>

namespace hexpot::soak {

/// Plays from a fresh save to the win of a level, by touches through title, map, dialogs and gates. Lost levels are
/// tried again, and lives and gates are waited for by moving the clock. After each chapter it replays a level to see
/// that neither nodes nor memory pile up, and reports a line. Throws a DriverError at the first fault.
void playCampaign(int lastLevel, std::ostream& report);

} // namespace hexpot::soak
