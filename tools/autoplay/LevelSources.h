#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "notation/Level.h"

namespace hexpot::autoplay {

/// By number.
using Levels = std::map<int, notation::Level>;

/// The levels of a folder of sources. Throws when one breaks a rule.
Levels readLevels(const std::filesystem::path& folder);
/// Changes with anything that makes the level play differently (its number, its mode, a header's number, a cell), and
/// with nothing else, such as a comment: sixteen hexadecimal digits.
std::string fingerprintOf(const notation::Level& level);
/// Writes the shots and star scores of these levels into their headers, and changes nothing else.
void writeHeaders(const std::filesystem::path& folder, const Levels& levels);

} // namespace hexpot::autoplay
