#pragma once

namespace hexpot {

/// Notices a new calendar day, by local time: the login reward moves on if the last one was taken, and the
/// online rewards begin again. A date that is not later than the last one noticed changes nothing.
void advanceDailyCycle();

} // namespace hexpot
