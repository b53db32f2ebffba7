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
    const auto gain =
        static_cast<float>(std::min(std::pow(10, decibels / 20) / loudness, kHighestPeak / peakOf(sound)));
    for (Samples& channel : sound.channels) {
        for (float& sample : channel) {
            sample *= gain;
        }
    }
}

} // namespace bake
