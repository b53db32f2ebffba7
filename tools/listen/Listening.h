#pragma once

#include <array>
#include <filesystem>
#include <memory>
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

/// Loudness in LUFS of a mean square of K-weighted samples, summed over the channels.
double toLufs(double meanSquare);
/// The K-weighting of ITU-R BS.1770, sample after sample, of a stereo stream.
class KWeighting {
public:
    KWeighting();
    ~KWeighting();
    KWeighting(const KWeighting&) = delete;
    KWeighting& operator=(const KWeighting&) = delete;
    /// The squares of the weighted samples of a frame, summed over both channels.
    double power(float left, float right);

private:
    struct Stages;
    std::unique_ptr<Stages> m_stages;
};
/// Integrated loudness (ITU-R BS.1770: gated at -70 LUFS and then 10 LU below the mean), in LUFS, of 400 ms blocks
/// given as mean squares of K-weighted samples summed over the channels.
double integratedLoudness(const std::vector<double>& blocks);

/// The highest true peak (ITU-R BS.1770: 4 times oversampled) of a stereo stream so far.
class TruePeak {
public:
    void add(float left, float right);
    double decibels() const;

private:
    std::array<std::array<float, 12>, 2> m_history{};
    float m_peak = 0;
};
double median(std::vector<double> loudness);

/// A sound's spectral envelope: its long-term mel spectrum, the power in 40 bands from 40 Hz to 16 kHz over the
/// whole sound, as shares of the total.
std::vector<double> spectralShape(const Heard& sound);
/// The share of a sound's power above 2 kHz, where the tunes leave room for what must be heard through them.
double presence(const Heard& sound);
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
