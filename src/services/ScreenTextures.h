#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/GameTypes.h"

// Which textures each screen loads ahead.
namespace hexpot {

/// Keeps what the title draws, and gets ready in the background what the map's first frame draws, with the sheets of
/// the backgrounds in its view: the title leads only to the map, which loads the rest itself.
void loadTitleTextures(const std::vector<std::string>& inView);

/// Keeps what the map draws, with the backgrounds near its view, and gets ready what its dialogs draw. The end of a
/// level gets the backgrounds in view ready again for the map that follows it.
void loadMapTextures(const std::vector<std::string>& inView, const std::vector<std::string>& near);

/// While a level's dialog stands, gets ready as well what the first frame of the level will draw, with the `sheets` of
/// the board that it can draw, for the dialog leads to it; once the dialog has closed without starting it, lets that
/// go again.
void loadLevelDialogTextures(bool isOpen, const std::vector<std::string>& sheets);

/// Gets ready what a level may come to draw while it opens, so that no frame of it waits for an image to be decoded:
/// the opening cutscene at once, and the rest in the background. A level that teaches (its `tip` is the picture of
/// the tip, empty for one that teaches nothing) may show that tip, or hand over an item; one begun with a potion shows
/// its banner. `sheets` are those of the board that the level can draw.
void loadLevelTextures(LevelMode mode, const std::vector<std::string>& sheets, const std::string& tip, bool hasPotion);

/// Once play begins, lets go of what only the opening draws and gets ready what play may come to draw.
void loadPlayTextures(const std::string& tip);

/// Once a level is over, lets go of what only its play draws and gets ready the map that follows it, while the end's
/// cutscene and popup show.
void loadLevelEndTextures();

/// Calls back, in a later step, once the pictures that the map draws first are there.
void whenMapIsReady(std::function<void()> then);

} // namespace hexpot
