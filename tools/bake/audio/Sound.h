#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// Uncompressed audio at kSampleRate: one or two channels of equal length, full scale at 1.
struct Sound {
    std::vector<Samples> channels;
    bool loops = false;

    std::size_t frames() const { return channels.front().size(); }
};

constexpr std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// Makes a loop of `frames`: what rings on past the end is added to the start, where it is heard on the next round.
void wrapIntoLoop(Sound& sound, std::size_t frames);

/// Cuts off the inaudible end of a sound that plays once, and brings what is left to rest at zero.
void trimTail(Sound& sound);

/// Scales the sound so that its loudest tenth of a second has an RMS of `decibels` relative to full scale, or as
/// near to that as its peaks allow.
void setLevel(Sound& sound, double decibels);

float peakOf(const Sound& sound);

} // namespace bake
