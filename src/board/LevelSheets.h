#pragma once

#include <string>
#include <vector>

#include "board/NormalDATA.h"

// Which sheets of the board's pictures a level can come to draw.
namespace hexpot {

/// The texture files, the most urgent first: those that every level draws, and the pieces that only some draw, as
/// the level's mode and the kinds of cell that it can come to hold call for them. Those are the kinds of its file,
/// and those that the butterfly elf brings when `elfComes`; no reaction of a cell and no ball of the launcher makes a
/// kind that has a piece of its own.
std::vector<std::string> sheetsDrawnBy(const NormalDATA& level, bool elfComes);
/// Those of them that any level draws.
std::vector<std::string> sheetsDrawnByEveryLevel();

} // namespace hexpot
