#pragma once

#include <optional>
#include <vector>

namespace bake {

enum class Wave { Partials, Saw, Noise };
enum class FilterKind { None, Low, Band, High };

/// A sine at `ratio` times the note's frequency.
struct Partial {
    double ratio = 1;
    double gain = 1;
};

/// A periodic change of pitch, loudness or phase.
struct Modulation {
    double rate = 0;
    double depth = 0;
};

/// What one note sounds like. Times are seconds; a list of values is a curve spread evenly over the note.
struct Voice {
    Wave wave = Wave::Partials;
    std::vector<Partial> partials{Partial{}};
    Modulation fm;      ///< ratio to the note's frequency, radians
    Modulation vibrato; ///< hertz, semitones
    Modulation tremolo; ///< hertz, fraction of the loudness
    double attack = 0.003;
    double hold = 0;
    double decay = 0.3;
    std::vector<double> glide{0}; ///< semitones
    std::optional<double> glideTime;
    FilterKind filter = FilterKind::None;
    std::vector<double> cutoff{1000}; ///< hertz
    double resonance = 0.8;

    double duration() const { return attack + hold + decay; }
};

/// MIDI note numbers that sound together; none is a rest.
using Chord = std::vector<int>;

/// One voice and the notes it plays.
struct Layer {
    Voice voice;
    std::vector<Chord> notes{{69}};
    double transpose = 0;
    double at = 0;
    double step = 0.1;
    int repeat = 1;
    int scatter = 0; ///< when positive, this many random picks from the notes, unevenly timed
    double gain = 1;
    double fade = 1; ///< the last step's loudness relative to the first's
};

/// A sound effect as its source describes it; docs/sound.md explains the members.
struct Recipe {
    std::vector<Layer> layers;
    double level = -21.5;
    double reverb = 0;
    std::optional<double> loop;
};

} // namespace bake
