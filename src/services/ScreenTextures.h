#pragma once

#include "data/GameTypes.h"

// Which textures each screen loads ahead.
namespace hexpot {

/// Gets ready in the background what the map draws, and what the first frame of a level will.
void loadMapTextures();

/// Gets ready what a level may come to draw, so that no frame of it waits for an image to be decoded: the opening
/// cutscene at once, and the rest in the background. A level that teaches may show a tip, or hand over an item.
void loadLevelTextures(LevelMode mode, bool teaches);

} // namespace hexpot
