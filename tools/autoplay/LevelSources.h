#pragma once

#include <filesystem>
#include <map>

#include "notation/Level.h"

namespace hexpot::autoplay {

/// By number.
using Levels = std::map<int, notation::Level>;

/// The levels of a folder of sources. Throws when one breaks a rule.
Levels readLevels(const std::filesystem::path& folder);
/// Writes the shots and star scores of these levels into their headers, and changes nothing else.
void writeHeaders(const std::filesystem::path& folder, const Levels& levels);

} // namespace hexpot::autoplay
