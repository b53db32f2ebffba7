#pragma once

#include "notation/Level.h"

namespace notation {

/// The levels of a source, each opened by its header. Throws `LevelError`, but checks no rule.
std::vector<Level> parseLevels(std::string_view text);

/// A single level, whose header may be left out: the form for a test's small board.
Level parseLevel(std::string_view text);

} // namespace notation
