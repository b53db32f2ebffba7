#pragma once

#include <gmock/gmock.h>

#include "data/BubbleDataMgr.h"
#include "driver/game/LevelDriver.h"
#include "support/DriverTest.h"

namespace hexpot {

/// A test that plays a level, usually a small board of its own.
using LevelTest = TestWith<LevelDriver>;

} // namespace hexpot
