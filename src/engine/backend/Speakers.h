#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

/// Audio through the sound device. Where there is none, it logs one line and gives silent audio.
std::unique_ptr<Audio> openSpeakers();

} // namespace engine
