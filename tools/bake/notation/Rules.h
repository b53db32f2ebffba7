#pragma once

#include "notation/Level.h"

namespace notation {

/// Throws a `LevelError` that names the first rule of docs/levels.md that the level breaks.
void checkRules(const Level& level);

} // namespace notation
