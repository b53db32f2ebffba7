#pragma once

#include "bake/core/SourceError.h"

namespace bake {

/// Refuses a family that is not installed, for which the text libraries would quietly pick another.
void requireFontFamily(const std::string& family, const Place& place);

/// Puts the letter O for each zero. Dosis has only a dotted zero, which looks like an 8 when small.
std::string withPlainZeros(std::string text);

} // namespace bake
