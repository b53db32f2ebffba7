#pragma once

#include "bake/map/Stops.h"

// The tables from which the game places its level buttons and decorations.
namespace bake::map {

std::string levelTable(const std::vector<Stop>& stops);
std::string decorationTable(const World& world);

} // namespace bake::map
