#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// abc2midi's resolution.
constexpr int kTicksPerQuarterNote = 480;

/// The bytes of the MIDI file that abc2midi makes of a score. Any complaint of its own becomes a SourceError.
std::string abcToMidi(const std::filesystem::path& score);

} // namespace bake
