#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// The sound device's format: 44.1 kHz stereo, mixed in floats, 1,024 frames to a buffer (23 ms).
constexpr int kMixRate = 44100;
constexpr int kMixBufferFrames = 1024;

/// The gain of the whole mix, in dB. The effects peak near -8 dBFS, the loudest tune at -8, so that the limiter
/// leaves any one of them alone; it is there for the sums.
constexpr float kMixGainDecibels = 4.5F;
/// The limiter holds the true peak (4 times oversampled) of what reaches the speakers at or below this, in dBTP.
constexpr float kMixCeilingDecibels = -1.5F;

/// What the mixer does to the sum of its voices before the speakers get it: raises it by kMixGainDecibels and
/// limits it with a look-ahead, so that no sample is ever clamped. The gain falls smoothly over the look-ahead,
/// reaching what a peak needs by the time the peak is heard, and recovers over about a tenth of a second, so the limit
/// neither clicks nor pumps. It delays the sound by kLookAheadFrames plus a few frames.
class FinalMix {
public:
    static constexpr int kLookAheadFrames = 96; ///< 2.2 ms

    FinalMix();

    /// Interleaved stereo, in place, buffer after buffer.
    void process(std::span<float> interleaved);
    /// The least gain that the limiter applied in the last call.
    float leastGain() const { return m_leastGain; }

private:
    /// Half the taps of the interpolator that finds the peaks between samples.
    static constexpr int kHalfTaps = 4;
    static constexpr int kPhases = 4;
    /// Frames kept: the look-ahead and the interpolator's reach on both sides.
    static constexpr int kHistory = 128;

    float truePeakAt(std::uint32_t frame) const;
    float heldGain(std::uint32_t frame, float wanted);

    std::array<std::array<float, 2 * kHalfTaps>, kPhases - 1> m_interpolator{};
    std::vector<std::array<float, 2>> m_history;
    /// Of the gains wanted in the look-ahead, an ascending run from the least, by frame.
    std::vector<std::pair<std::uint32_t, float>> m_least;
    std::size_t m_leastFront = 0;
    std::size_t m_leastCount = 0;
    std::vector<float> m_smoothing;
    double m_smoothingSum = kLookAheadFrames;
    float m_released = 1;
    float m_leastGain = 1;
    float m_release;
    float m_ceiling;
    float m_gain;
    std::uint32_t m_frame = 0;
};

/// Keeps copies of one sound from starting on the same sample, where they would add up to one sound twice as loud.
/// The mixer starts what it is asked for at its next buffer, and a request that comes while it mixes waits for the
/// buffer after that one; so a copy is let through only once two buffers have been mixed since the last one.
class CopyGuard {
public:
    /// `buffersMixed` counts the buffers that the mixer has finished so far.
    bool admits(const std::string& sound, std::uint64_t buffersMixed);

private:
    std::map<std::string, std::uint64_t> m_lastCopy;
};

} // namespace engine
