#pragma once

// What the screens that count the online rewards down have in common. Both save the auto-open bits at once, so that a
// game that is killed neither opens a reward twice nor misses one.
namespace hexpot {

constexpr float kFirstOnlineWaitSeconds = 300;

/// Begins a new day's rewards.
void restartOnlineRewards();
/// Whether a reward's dialog is to open by itself within that many seconds of the countdown, or is due already.
[[nodiscard]] bool onlineAutoOpenIsWithin(float seconds);
/// For a countdown that has run out: true, once for each reward, when its dialog is to open by itself.
[[nodiscard]] bool claimOnlineAutoOpen();

} // namespace hexpot
