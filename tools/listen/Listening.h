#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace hearing {

constexpr int kRate = 44100;

using Samples = std::vector<float>;

/// A decoded file as the game's mixer hands it to the speakers: one channel for a mono file, two for a stereo one.
struct Heard {
    std::vector<Samples> channels;
    bool loops = false;

    std::size_t frames() const { return channels.front().size(); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
};

/// Decodes MP3 files through SDL2_mixer, as the game does, for as long as it lives.
class Decoder {
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    Heard decode(const std::string& bytes) const;
};

/// The highest sample, in decibels of full scale.
double peakDecibels(const Heard& sound);

/// Momentary loudness (EBU R128: K-weighted, 400 ms windows), in LUFS, every 100 ms. A sound that plays once is
/// surrounded by silence, so its windows run from the one that ends 100 ms after its start to the one that begins
/// at its end; a loop's windows go round it. Each channel of the file counts once: a mono effect, which the mixer
/// sends to both speakers, reaches the player 3 LU louder than this.
std::vector<double> momentaryLoudness(const Heard& sound);
double loudest(const std::vector<double>& loudness);
double median(std::vector<double> loudness);

/// A sound's spectral envelope: its long-term mel spectrum, the power in 40 bands from 40 Hz to 16 kHz over the
/// whole sound, as shares of the total.
std::vector<double> spectralShape(const Heard& sound);
/// The cosine of two spectral envelopes: 1 for the same balance of low and high, near 0 for sounds that share no
/// band.
double likeness(const std::vector<double>& first, const std::vector<double>& second);

/// A spectrogram on a logarithmic frequency axis, loud parts bright.
void saveSpectrogram(const Heard& sound, const std::filesystem::path& png);

using PitchClasses = std::set<int>; ///< 0 is C
std::string nameOf(const PitchClasses& classes);

/// The share of a tune's note time in each pitch class, drums left out, from its MIDI bytes.
std::array<double, 12> pitchClassShares(const std::string& midi);
/// The pitch classes that carry at least 3 % of the tune's note time.
PitchClasses scaleOf(const std::array<double, 12>& shares);

} // namespace hearing
