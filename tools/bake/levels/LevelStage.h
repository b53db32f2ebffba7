#pragma once

#include "bake/core/Context.h"

namespace bake {

/// Publishes a level file for each level of `levels/`, and "levelHeaders.json" with their modes.
void bakeLevels(Context& context);

} // namespace bake
