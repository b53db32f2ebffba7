/*
 * Renders one note of a voice, frame by frame. Each frame bends the pitch by glide and vibrato,
 * reads the wave at the running phase, filters it and scales it by the loudness. The phase and the
 * filter's two stored values carry over from frame to frame, so frames must be computed in order.
 * Noise also advances the caller's dice, so what was rolled before a note affects it.
 */
#include "bake/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestHertz = 16000;
/// A decay falls by 48 dB, and is shifted to end at exactly zero.
constexpr double kDecayFloor = 0.004;
/// How much faster than the note itself an overtone or the FM dies away, as on anything struck.
constexpr double kOvertoneDamping = 1.5;
constexpr double kFmDamping = 4;

double sineOfTurns(double turns) {
    return std::sin(2 * kPi * turns);
}

// Twelve steps double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double hertzOf(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

// Joins evenly spaced points with straight lines and holds the last one once progress passes 1.
// For points 0, 10 and 20, progress 0.75 gives position 1.5 and so 15. Needs at least one point.
double curveAt(const std::vector<double>& points, double progress) {
    const double position = std::min(progress, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - std::floor(position));
}

double loudnessAt(const Voice& voice, double time) {
    const double tremolo = 1 - voice.tremolo.depth * (1 - std::cos(2 * kPi * voice.tremolo.rate * time)) / 2;
    // An attack of 0 never gets in here, so it is never divided by.
    if (time < voice.attack) {
        return tremolo * (1 - std::cos(kPi * time / voice.attack)) / 2;
    }
    // Stays 0 through the hold and reaches 1 one decay time later, where the power equals the
    // floor and the loudness is zero.
    const double decayed = std::max(0.0, time - voice.attack - voice.hold) / voice.decay;
    return tremolo * (std::pow(kDecayFloor, decayed) - kDecayFloor) / (1 - kDecayFloor);
}

double partialsAt(const Voice& voice, double turns, double hertz, double progress) {
    const double bend = voice.fm.depth * std::exp(-kFmDamping * progress) * sineOfTurns(turns * voice.fm.rate);
    double sum = 0;
    for (const Partial& partial : voice.partials) {
        // Tested at the current pitch, so a glide can silence a partial midway or bring it back.
        if (hertz * partial.ratio < kHighestHertz) {
            // Ratios up to 1 are not damped; a ratio of 3 is down to exp(-3), about 0.05, at the
            // note's end.
            const double damping = std::exp(-kOvertoneDamping * std::max(0.0, partial.ratio - 1) * progress);
            sum += partial.gain * damping * std::sin(2 * kPi * turns * partial.ratio + bend);
        }
    }
    return sum;
}

/// The jump is rounded over a sample on each side (PolyBLEP), or it would alias.
double sawAt(double turns, double hertz) {
    const double phase = turns - std::floor(turns);
    const double width = hertz / kSampleRate;
    // Nonzero only within one sample after the jump, as `before` is only within one sample ahead
    // of it. At phase 0 the sum is -1 + 1 = 0, halfway up the jump.
    const double after = std::max(0.0, 1 - phase / width);
    const double before = std::max(0.0, 1 - (1 - phase) / width);
    return 2 * phase - 1 + after * after - before * before;
}

/// A trapezoidal state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    Filter(FilterKind kind, double resonance) : m_kind(kind), m_damping(1 / resonance) {}

    double pass(double input, double cutoff) {
        if (m_kind == FilterKind::None) {
            return input;
        }
        // The tangent grows without bound towards half the sample rate, hence the cap on the
        // cutoff.
        const double g = std::tan(kPi * std::min(cutoff, kHighestHertz) / kSampleRate);
        const double band = (m_band + g * (input - m_low)) / (1 + g * (g + m_damping));
        const double low = m_low + g * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        if (m_kind == FilterKind::High) {
            return input - m_damping * band - low;
        }
        return m_kind == FilterKind::Low ? low : band;
    }

private:
    FilterKind m_kind;
    double m_damping;
    double m_band = 0;
    double m_low = 0;
};

double waveAt(const Voice& voice, double turns, double hertz, double progress, Dice& dice) {
    if (voice.wave == Wave::Noise) {
        return 2 * roll(dice) - 1;
    }
    return voice.wave == Wave::Saw ? sawAt(turns, hertz) : partialsAt(voice, turns, hertz, progress);
}

} // namespace

double roll(Dice& dice) {
    return static_cast<double>(dice()) / (static_cast<double>(Dice::max()) + 1);
}

Samples playNote(const Voice& voice, double pitch, Dice& dice) {
    Samples samples(toFrames(voice.duration()));
    Filter filter(voice.filter, voice.resonance);
    // Without a time of its own, the glide spans the whole note.
    const double glideTime = voice.glideTime.value_or(voice.duration());
    double turns = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / voice.duration();
        const double vibrato = voice.vibrato.depth * sineOfTurns(voice.vibrato.rate * time);
        const double hertz = hertzOf(pitch + curveAt(voice.glide, time / glideTime) + vibrato);
        const double tone = filter.pass(waveAt(voice, turns, hertz, progress, dice), curveAt(voice.cutoff, progress));
        samples[i] = static_cast<float>(tone * loudnessAt(voice, time));
        // Summed up rather than taken as hertz times time, which would make the phase leap
        // whenever the pitch moves.
        turns += hertz / kSampleRate;
    }
    return samples;
}

} // namespace bake
