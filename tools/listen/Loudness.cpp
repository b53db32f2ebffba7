/*
 * Decodes sound files to float samples and measures their level: sample peak, true peak, momentary
 * and integrated loudness, and the summaries drawn from them. Loudness follows one path: samples
 * pass through the two K-weighting filters, are squared and averaged over 400 ms, and toLufs turns
 * the mean into LUFS. Whole sounds are filtered in one go by Biquad::apply, while KWeighting and
 * TruePeak keep their state between calls and take a stream frame by frame, in order. Both filter
 * routes share the same coefficients and the same recursion, so their results agree up to
 * rounding.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "listen/Listening.h"

namespace hearing {
namespace {

// In frames: a step is 4410, or 100 ms, and a window 17640, or 400 ms, so neighbouring windows
// overlap by three quarters.
constexpr std::size_t kStep = kRate / 10;
constexpr std::size_t kWindow = 4 * kStep;
// Stands in for the logarithm of zero, so silence stays a finite number that can be compared and
// sorted.
constexpr double kSilence = -120;

// Declared ahead because BiquadState::next takes a filter while Biquad::apply needs the complete
// state.
struct Biquad;

/// What a section of a filter remembers of the samples before.
struct BiquadState {
    // Inputs and outputs one and two samples back. Zeros mean that silence came before.
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;

    double next(const Biquad& filter, double x);
};

/// One section of a recursive filter.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 3> a; ///< a[0] is 1

    Samples apply(const Samples& input) const {
        Samples output(input.size());
        // A fresh state for each call, so separate calls do not continue one another; for a
        // stream, keep a BiquadState instead.
        BiquadState state;
        for (std::size_t i = 0; i < input.size(); ++i) {
            output[i] = static_cast<float>(state.next(*this, input[i]));
        }
        return output;
    }
};

/// The two stages of the K-weighting of ITU-R BS.1770, a high shelf for the head and a high pass, at kRate.
std::array<Biquad, 2> kWeighting() {
    const double shelfFrequency = 1681.974450955533;
    const double shelfGain = 3.999843853973347;
    const double shelfQ = 0.7071752369554196;
    // The standard's table of coefficients is for 48 kHz, so they are worked out here for kRate.
    // The tangent corrects the frequency shift of the bilinear transform.
    double k = std::tan(std::numbers::pi * shelfFrequency / kRate);
    const double vh = std::pow(10, shelfGain / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / shelfQ + k * k;
    // Dividing by a0 makes a[0] equal to 1, which next relies on by leaving it out. The shelf
    // passes the lowest frequencies unchanged and lifts the highest by vh, about 1.58 or 4 dB.
    const Biquad shelf{
        {(vh + vb * k / shelfQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / shelfQ + k * k) / a0},
        {1, 2 * (k * k - 1) / a0, (1 - k / shelfQ + k * k) / a0}};
    const double passFrequency = 38.13547087602444;
    const double passQ = 0.5003270373238773;
    k = std::tan(std::numbers::pi * passFrequency / kRate);
    a0 = 1 + k / passQ + k * k;
    // The numerator stays 1, -2, 1 as in the standard, not divided by a0. Its sum is zero, so a
    // constant offset is filtered out.
    const Biquad pass{{1, -2, 1}, {1, 2 * (k * k - 1) / a0, (1 - k / passQ + k * k) / a0}};
    return {shelf, pass};
}

double BiquadState::next(const Biquad& filter, double x) {
    const double y = filter.b[0] * x + filter.b[1] * x1 + filter.b[2] * x2 - filter.a[1] * y1 - filter.a[2] * y2;
    // The older value must be overwritten first; the other way round, both would hold the newest
    // sample.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

} // namespace

double toLufs(double meanSquare) {
    // The offset belongs to BS.1770. A mean square of 1 gives -0.691 LUFS and 0.1 gives -10.691.
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilence;
}

namespace {

/// The interpolator of true peaks: 4 times oversampling with 12 taps a phase, as ITU-R BS.1770 suggests.
constexpr int kTruePeakTaps = 12;
using TruePeakPhases = std::array<std::array<float, kTruePeakTaps>, 3>;

// Works out weights for the points a quarter, a half and three quarters of the way between two
// samples. The fourth phase is the sample itself and needs no filter.
TruePeakPhases truePeakPhases() {
    TruePeakPhases phases{};
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        double sum = 0;
        for (int tap = 0; tap < kTruePeakTaps; ++tap) {
            // From the point between the middle two samples to this tap's sample, in frames; a Hann window.
            constexpr int kMiddle = kTruePeakTaps / 2 - 1;
            // For the first phase, tap 5 is at 0.25 and tap 6 at -0.75. Distances run from -5.75
            // to 5.75 and are never whole, so the sinc below does not divide by zero.
            const double distance = (static_cast<double>(phase) + 1) / 4 - (tap - kMiddle);
            const double sinc = std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance);
            const double window = std::pow(std::cos(std::numbers::pi * distance / (kTruePeakTaps + 1)), 2);
            phases.at(phase).at(static_cast<std::size_t>(tap)) = static_cast<float>(sinc * window);
            sum += sinc * window;
        }
        // Scales the weights of a phase to a sum of 1, so a constant signal keeps its level
        // between samples.
        for (float& weight : phases.at(phase)) {
            weight = static_cast<float>(weight / sum);
        }
    }
    return phases;
}

} // namespace

struct KWeighting::Stages {
    std::array<Biquad, 2> filters = kWeighting();
    std::array<std::array<BiquadState, 2>, 2> states{}; ///< by channel, then stage
};

KWeighting::KWeighting() : m_stages(std::make_unique<Stages>()) {}
// Defined here, where Stages is complete, because the unique_ptr has to delete it.
KWeighting::~KWeighting() = default;

// The filter states carry over from call to call, so one object serves one stream and frames must
// come in order without gaps. The second stage takes the output of the first.
double KWeighting::power(float left, float right) {
    double sum = 0;
    const std::array<float, 2> frame{left, right};
    for (std::size_t channel = 0; channel < 2; ++channel) {
        double value = frame.at(channel);
        for (std::size_t stage = 0; stage < 2; ++stage) {
            value = m_stages->states.at(channel).at(stage).next(m_stages->filters.at(stage), value);
        }
        sum += value * value;
    }
    return sum;
}

double integratedLoudness(const std::vector<double>& blocks) {
    constexpr double kAbsoluteGate = -70;
    constexpr double kRelativeGate = -10;
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        std::size_t count = 0;
        for (const double block : blocks) {
            if (toLufs(block) > gate) {
                sum += block;
                ++count;
            }
        }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    // Means are taken of the powers, not of the decibels. For blocks 0.1, 0.1 and 0.001 the first
    // mean is 0.067, or -12.4 LUFS, so the gate is -22.4; the last block, at -30.7, drops out and
    // the result is -10.7. With no blocks, or only silent ones, it is kSilence.
    return toLufs(meanAbove(toLufs(meanAbove(kAbsoluteGate)) + kRelativeGate));
}

void TruePeak::add(float left, float right) {
    static const TruePeakPhases phases = truePeakPhases();
    const std::array<float, 2> frame{left, right};
    for (std::size_t channel = 0; channel < 2; ++channel) {
        std::array<float, kTruePeakTaps>& history = m_history.at(channel);
        // Moves the history one place back so that the newest sample is last, the order in which
        // the taps are laid out.
        std::copy(history.begin() + 1, history.end(), history.begin());
        history.back() = frame.at(channel);
        // The sample looked at is index 6, which came in five frames ago, since the interpolation
        // needs samples on both sides of it.
        float peak = std::abs(history[kTruePeakTaps / 2]);
        // Between the middle two samples; skipped where they are too quiet to come near the peak so far.
        if (peak * 2 > m_peak || std::abs(history[kTruePeakTaps / 2 - 1]) * 2 > m_peak) {
            for (const auto& taps : phases) {
                float value = 0;
                for (std::size_t tap = 0; tap < taps.size(); ++tap) {
                    value += taps.at(tap) * history.at(tap);
                }
                peak = std::max(peak, std::abs(value));
            }
        }
        m_peak = std::max(m_peak, peak);
    }
}

double TruePeak::decibels() const {
    return m_peak > 0 ? 20 * std::log10(m_peak) : kSilence;
}

Decoder::Decoder() {
    // The dummy driver needs no sound card and plays nothing. It has to be chosen before the
    // device is opened.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No changes to the format are allowed, so chunks are converted to stereo floats at kRate, the
    // layout that decode reads.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0) {
        throw std::runtime_error(Mix_GetError());
    }
}

Decoder::~Decoder() {
    Mix_CloseAudio();
    // Shuts down the whole of SDL, so no other Decoder or user of SDL may still be at work.
    SDL_Quit();
}

Heard Decoder::decode(const std::string& bytes) const {
    // The final 1 makes the mixer close the stream, also on failure. The bytes are read in place
    // and must last until the call returns.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (chunk == nullptr) {
        throw std::runtime_error(Mix_GetError());
    }
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    // The length is in bytes: 352800 are 88200 floats, or 44100 stereo frames, one second.
    const std::size_t frames = chunk->alen / sizeof(float) / 2;
    Heard heard{{Samples(frames), Samples(frames)}};
    for (std::size_t i = 0; i < frames; ++i) {
        heard.channels[0][i] = first[2 * i];
        heard.channels[1][i] = first[2 * i + 1];
    }
    Mix_FreeChunk(chunk);
    // The mixer sends a mono file to both speakers alike.
    if (heard.channels[0] == heard.channels[1]) {
        // Recognised by comparing samples, so a stereo file with two equal channels also becomes
        // mono. It then counts once in the loudness instead of twice.
        heard.channels.pop_back();
    }
    return heard;
}

double peakDecibels(const Heard& sound) {
    float peak = 0;
    for (const Samples& channel : sound.channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak > 0 ? 20 * std::log10(peak) : kSilence;
}

std::vector<double> momentaryLoudness(const Heard& sound) {
    const std::array<Biquad, 2> weighting = kWeighting();
    // Squares of the weighted samples, summed over the channels, with room for silence on both sides.
    const std::size_t frames = sound.frames();
    // A sound that plays once gets a whole window of silence at each end; a loop gets none, as its
    // end runs on into its start.
    const std::size_t margin = sound.loops ? 0 : kWindow;
    std::vector<double> power(frames + 2 * margin);
    for (const Samples& channel : sound.channels) {
        Samples weighted = channel;
        if (sound.loops) {
            // Twice round, so that the filters have settled when the second round starts.
            weighted.insert(weighted.end(), channel.begin(), channel.end());
        }
        for (const Biquad& stage : weighting) {
            weighted = stage.apply(weighted);
        }
        // For a loop, takes the second round, where the filters already remember the end of the
        // first.
        const std::size_t offset = sound.loops ? frames : 0;
        for (std::size_t i = 0; i < frames; ++i) {
            power[margin + i] += static_cast<double>(weighted[offset + i]) * weighted[offset + i];
        }
    }
    const auto sumOver = [&](std::size_t start) {
        double sum = 0;
        for (std::size_t i = 0; i < kWindow; ++i) {
            // The remainder wraps windows round a loop. For a single sound the last window ends
            // exactly at the end of the margin, so nothing wraps.
            sum += power[(start + i) % power.size()];
        }
        return sum;
    };
    std::vector<double> loudness;
    // The first window starts at 4410 and so covers the sound's first 100 ms. For one second of
    // sound the starts run from 4410 to 61740, giving 14 values; the same second as a loop gives
    // 10.
    const std::size_t first = sound.loops ? 0 : margin + kStep - kWindow;
    const std::size_t last = sound.loops ? frames - 1 : margin + frames;
    for (std::size_t start = first; start <= last; start += kStep) {
        loudness.push_back(toLufs(sumOver(start) / kWindow));
    }
    return loudness;
}

// The list must not be empty, as the iterator is dereferenced unchecked; the same holds for
// median.
double loudest(const std::vector<double>& loudness) {
    return *std::ranges::max_element(loudness);
}

// Takes a copy because nth_element reorders it. For an even count it returns the upper of the two
// middle values, index 2 of 4, without averaging.
double median(std::vector<double> loudness) {
    const auto middle = loudness.begin() + static_cast<std::ptrdiff_t>(loudness.size() / 2);
    std::ranges::nth_element(loudness, middle);
    return *middle;
}

} // namespace hearing
