#pragma once

#include "engine/core/Geometry.h"

// The game is written in the engine's vocabulary, so it uses the engine's names unqualified.
namespace hexpot {

using namespace engine;

} // namespace hexpot
