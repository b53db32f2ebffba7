#pragma once

#include "bake/audio/Sound.h"

#include <string>

namespace bake {

/// The bytes of an MP3 file whose LAME header lets a decoder return exactly the sound's frames, so that a loop has
/// no gap.
std::string encodeMp3(const Sound& sound);

} // namespace bake
