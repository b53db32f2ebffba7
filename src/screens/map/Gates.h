#pragma once

#include <optional>

#include "data/GameTypes.h"

// The rules of the chapter gates, which are numbered from 1. A gate opens six hours after it is reached, or for gold.
namespace hexpot {

constexpr TimeStamp kGateWaitSeconds = 21600;
constexpr int kGatePrice = 6000;

/// The gate that stands right before a level, if one does.
std::optional<int> gateBefore(int level);
std::optional<int> closedGateBefore(int level);

void openGate(int gate);
/// Opens the gate that the player waits at, once its wait is over.
void openGateIfDue();

} // namespace hexpot
