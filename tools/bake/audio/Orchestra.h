#pragma once

#include "bake/audio/Sound.h"

#include <string>

namespace bake {

/// Plays a MIDI file made by abcToMidi on the General MIDI sound font, in stereo. The tune must keep one tempo and
/// last a whole number of quarter notes.
Sound performMidi(const std::string& midi, bool loops);

} // namespace bake
