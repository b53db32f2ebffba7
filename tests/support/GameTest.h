#pragma once

#include "data/BubbleDataMgr.h"
#include "driver/game/GameDriver.h"
#include "support/DriverTest.h"

namespace hexpot {

/// A test in the real, launched game on a fresh save. It begins in an empty scene, unless a fixture says otherwise.
using GameTest = TestWith<GameDriver>;

} // namespace hexpot
