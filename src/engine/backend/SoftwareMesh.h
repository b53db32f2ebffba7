#pragma once

#include <vector>

#include "engine/backend/Sdl.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Reshapes the triangles of one draw call so that SDL's software renderer draws them as a GPU would, and safely.
/// Sizes are pixels; that of no texture is 0.
void suitSoftware(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, Size texture, Size viewport);

} // namespace engine
