#pragma once

#include <string>
#include <vector>

#include "data/GameTypes.h"

// Which textures each screen loads ahead.
namespace hexpot {

/// Gets ready in the background what the map draws, with the sheets of the backgrounds near its view, and what the
/// first frame of a level will. A level then gets those backgrounds ready for the map that follows it.
void loadMapTextures(const std::vector<std::string>& backgrounds);

/// Gets ready what a level may come to draw, so that no frame of it waits for an image to be decoded: the opening
/// cutscene at once, and the rest in the background. A level that teaches may show a tip, or hand over an item.
void loadLevelTextures(LevelMode mode, bool teaches);

} // namespace hexpot
