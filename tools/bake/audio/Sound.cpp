#include "bake/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::size_t kLoudnessWindow = toFrames(0.1);
constexpr std::size_t kFadeOut = toFrames(0.03);
/// Leaves room for the overshoot of MP3 decoding, and for effects that sound together.
constexpr double kHighestPeak = 0.63;
/// How far a file's peaks may be limited to bring it to its level: a few milliseconds of an attack lose that much,
/// which the ear does not miss. Past it, the whole file is turned down.
constexpr double kMostLimiting = 2; // 6 dB
/// The limiter sees this far ahead, and its gain glides over as long.
constexpr std::size_t kLookAhead = toFrames(0.002);
constexpr double kReleaseSeconds = 0.05;
/// Relative to the peak.
constexpr float kInaudible = 0.002F;

double loudestRms(const Samples& samples) {
    const auto energyAt = [&](std::size_t i) { return static_cast<double>(samples[i]) * samples[i]; };
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += energyAt(i) - (i >= kLoudnessWindow ? energyAt(i - kLoudnessWindow) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / kLoudnessWindow);
}

/// Holds every peak at or below `ceiling`: the gain falls along a straight line over the look-ahead, so that it has
/// reached what the peak needs when the peak comes, and recovers gently after.
void limitPeaks(Sound& sound, float ceiling) {
    const std::size_t frames = sound.frames();
    std::vector<double> wanted(frames, 1);
    for (const Samples& channel : sound.channels) {
        for (std::size_t i = 0; i < frames; ++i) {
            const float size = std::abs(channel[i]);
            wanted[i] = std::min(wanted[i], size > ceiling ? ceiling / size : 1.0);
        }
    }
    // The least gain wanted from each frame to kLookAhead frames later, released slowly.
    std::vector<double> held(frames);
    const double release = std::exp(-1 / (kReleaseSeconds * kSampleRate));
    double released = 1;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto end = wanted.begin() + static_cast<std::ptrdiff_t>(std::min(frames, i + kLookAhead));
        const double least = *std::min_element(wanted.begin() + static_cast<std::ptrdiff_t>(i), end);
        released = least < released ? least : least + (released - least) * release;
        held[i] = released;
    }
    // Each gain the mean of the kLookAhead held ones up to it, none of which is above what the frame needs.
    double sum = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        sum += held[i] - (i >= kLookAhead ? held[i - kLookAhead] : 1.0);
        const double gain = (sum + static_cast<double>(kLookAhead)) / static_cast<double>(kLookAhead);
        for (Samples& channel : sound.channels) {
            channel[i] = static_cast<float>(channel[i] * gain);
        }
    }
}

} // namespace

float peakOf(const Sound& sound) {
    float peak = 0;
    for (const Samples& channel : sound.channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

void wrapIntoLoop(Sound& sound, std::size_t frames) {
    for (Samples& channel : sound.channels) {
        for (std::size_t i = frames; i < channel.size(); ++i) {
            channel[i % frames] += channel[i];
        }
        channel.resize(frames);
    }
    sound.loops = true;
}

void trimTail(Sound& sound) {
    const float floor = peakOf(sound) * kInaudible;
    std::size_t audible = 0;
    for (const Samples& channel : sound.channels) {
        const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > floor; });
        audible = std::max(audible, static_cast<std::size_t>(channel.rend() - last));
    }
    for (Samples& channel : sound.channels) {
        channel.resize(audible + kFadeOut);
        for (std::size_t i = 1; i <= kFadeOut; ++i) {
            channel[audible + i - 1] *= 1 - static_cast<float>(i) / kFadeOut;
        }
    }
}

void setLevel(Sound& sound, double decibels) {
    double loudness = 0;
    for (const Samples& channel : sound.channels) {
        loudness = std::max(loudness, loudestRms(channel));
    }
    if (loudness == 0) {
        throw std::runtime_error("the sound is silent");
    }
    const auto gain = static_cast<float>(
        std::min(std::pow(10, decibels / 20) / loudness, kMostLimiting * kHighestPeak / peakOf(sound)));
    for (Samples& channel : sound.channels) {
        for (float& sample : channel) {
            sample *= gain;
        }
    }
    limitPeaks(sound, static_cast<float>(kHighestPeak));
}

} // namespace bake
