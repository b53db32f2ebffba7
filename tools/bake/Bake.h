#pragma once

#include "bake/core/Context.h"

namespace bake {

/// Brings the output folder up to date with the content folder. Throws `SourceError` at the first bad source.
void bakeAll(const Folders& folders, std::ostream& progress);

} // namespace bake
