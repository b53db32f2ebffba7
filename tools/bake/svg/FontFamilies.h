#pragma once

#include "bake/core/SourceError.h"

namespace bake {

/// Refuses a family that is not installed, for which the text libraries would quietly pick another.
void requireFontFamily(const std::string& family, const Place& place);

} // namespace bake
