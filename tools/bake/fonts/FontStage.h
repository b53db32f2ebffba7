#pragma once

#include "bake/core/Context.h"
#include "bake/pictures/PictureSet.h"

namespace bake {

/// Publishes the fonts of `fonts/`, and adds their glyphs and the digit strips to the pictures.
void bakeFonts(Context& context, PictureSet& pictures);

} // namespace bake
