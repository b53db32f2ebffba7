#include "bake/audio/Synthesiser.h"

#include "bake/audio/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

/// Lets the MP3 encoder's pre-echo rise from silence ahead of a sharp attack.
constexpr double kLeadIn = 0.008;

constexpr double kReverbTime = 1.0;
constexpr double kReverbDullness = 0.35;
/// In frames. They are primes, so that their echoes seldom coincide.
constexpr std::array<std::size_t, 6> kEchoDelays{1031, 1213, 1367, 1523, 1699, 1867};
constexpr std::array<std::size_t, 3> kDiffuserDelays{131, 337, 541};
constexpr float kDiffusion = 0.6F;

void mixInto(Samples& mix, const Samples& samples, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        mix[start + i] += static_cast<float>(gain * samples[i]);
    }
}

/// Every note is brought to the same peak first, so that `gain` means the same for a tone and for narrow noise.
void playChord(Samples& mix, const Layer& layer, const Chord& chord, double time, double gain, Dice& dice) {
    for (const int pitch : chord) {
        const Sound note{{playNote(layer.voice, pitch + layer.transpose, dice)}};
        if (const float peak = peakOf(note); peak > 0) {
            mixInto(mix, note.channels.front(), toFrames(kLeadIn + time), gain / peak);
        }
    }
}

void playLayer(Samples& mix, const Layer& layer, Dice& dice) {
    const std::size_t length = layer.notes.size();
    const bool scattered = layer.scatter > 0;
    const int steps = scattered ? layer.scatter : layer.repeat * static_cast<int>(length);
    for (int i = 0; i < steps; ++i) {
        const Chord& chord = layer.notes[(scattered ? dice() : static_cast<std::size_t>(i)) % length];
        const double time = layer.at + layer.step * (i + (scattered ? roll(dice) : 0));
        const double fade = std::pow(layer.fade, static_cast<double>(i) / std::max(1, steps - 1));
        const double accent = scattered ? std::lerp(0.5, 1.0, roll(dice)) : 1;
        playChord(mix, layer, chord, time, layer.gain * fade * accent, dice);
    }
}

/// Echoes every `delay` frames, each quieter and duller than the last.
Samples echoesOf(const Samples& dry, std::size_t delay) {
    const double feedback = std::pow(0.001, static_cast<double>(delay) / toFrames(kReverbTime));
    Samples echoes(dry.size());
    double dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        dulled = std::lerp(dry[i - delay] + feedback * echoes[i - delay], dulled, kReverbDullness);
        echoes[i] = static_cast<float>(dulled);
    }
    return echoes;
}

/// An all-pass filter, which smears single echoes into a wash.
void diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + kDiffusion * delayed;
        samples[i] = delayed - kDiffusion * line[i % delay];
    }
}

void addReverb(Samples& mix, double amount) {
    mix.resize(mix.size() + toFrames(kReverbTime));
    Samples wet;
    for (const std::size_t delay : kEchoDelays) {
        mixInto(wet, echoesOf(mix, delay), 0, 1 / std::sqrt(kEchoDelays.size()));
    }
    for (const std::size_t delay : kDiffuserDelays) {
        diffuse(wet, delay);
    }
    mixInto(mix, wet, 0, amount);
}

} // namespace

Sound synthesise(const Recipe& recipe) {
    Dice dice;
    Samples mix;
    for (const Layer& layer : recipe.layers) {
        playLayer(mix, layer, dice);
    }
    addReverb(mix, recipe.reverb);
    Sound sound{{std::move(mix)}};
    if (recipe.loop) {
        wrapIntoLoop(sound, toFrames(*recipe.loop));
    } else {
        trimTail(sound);
    }
    setLevel(sound, recipe.level);
    return sound;
}

} // namespace bake
