/*
 * Raises the stereo mix by a fixed gain and then turns it down smoothly wherever its peaks would
 * pass a ceiling. Each frame's peak sets a wanted gain, which is held, released slowly and
 * averaged before it meets the same frame, delayed, on its way out. The history and gains carry
 * over from one call to the next, so buffers have to come in playing order. CopyGuard stands apart
 * and limits how soon a sound may start again.
 */
#include "engine/audio/FinalMix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// In this time the gap to the wanted gain shrinks to 1/e, about 37 percent.
constexpr double kReleaseSeconds = 0.08;

float fromDecibels(float decibels) {
    return std::pow(10.0F, decibels / 20);
}

/// The windowed sinc: the weight of a sample `distance` frames from the point between samples that it helps to find.
double interpolatorWeight(double distance, int halfTaps) {
    const double sinc = distance == 0 ? 1 : std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance);
    // The cosine window brings the weight down to 0 at halfTaps frames.
    return sinc * (0.5 + 0.5 * std::cos(std::numbers::pi * distance / halfTaps));
}

} // namespace

FinalMix::FinalMix()
    : m_history(kHistory),
      m_least(kHistory),
      m_smoothing(kLookAheadFrames, 1),
      m_release(static_cast<float>(std::exp(-1 / (kReleaseSeconds * kMixRate)))),
      m_ceiling(fromDecibels(kMixCeilingDecibels)),
      m_gain(fromDecibels(kMixGainDecibels)) {
    // Phase 0 would be the sample itself, which truePeakAt reads directly, so the table begins
    // with phase 1.
    for (int phase = 1; phase < kPhases; ++phase) {
        const double between = static_cast<double>(phase) / kPhases;
        std::array<float, 2 * kHalfTaps>& taps = m_interpolator.at(static_cast<std::size_t>(phase - 1));
        double sum = 0;
        for (int tap = 0; tap < 2 * kHalfTaps; ++tap) {
            // Tap kHalfTaps - 1 is the sample just before the point and the next tap the one just
            // after: halfway, their distances are 0.5 and -0.5.
            const double weight = interpolatorWeight(between - (tap - kHalfTaps + 1), kHalfTaps);
            taps.at(static_cast<std::size_t>(tap)) = static_cast<float>(weight);
            sum += weight;
        }
        // A steady signal keeps its level between samples.
        for (float& weight : taps) {
            weight = static_cast<float>(weight / sum);
        }
    }
}

void FinalMix::process(std::span<float> interleaved) {
    // A peak's wanted gain is held for kLookAheadFrames frames from when it is judged. This delay
    // brings the peak out on the last of them, when the whole average is at or below that gain.
    constexpr std::uint32_t kDelay = kHalfTaps + kLookAheadFrames - 1;
    m_leastGain = 1;
    for (std::size_t at = 0; at + 1 < interleaved.size(); at += 2) {
        m_history[m_frame % kHistory] = {interleaved[at] * m_gain, interleaved[at + 1] * m_gain};
        // The interpolator reaches kHalfTaps frames ahead of the frame it judges.
        const std::uint32_t judged = m_frame - kHalfTaps;
        const float peak = truePeakAt(judged);
        const float held = heldGain(judged, peak > m_ceiling ? m_ceiling / peak : 1);
        // Falls at once but rises gradually: from 0.5 towards 1, a factor of 0.9 gives 0.55.
        m_released = held < m_released ? held : held + (m_released - held) * m_release;
        float& oldest = m_smoothing[m_frame % kLookAheadFrames];
        m_smoothingSum += m_released - oldest;
        oldest = m_released;
        const auto gain = static_cast<float>(m_smoothingSum / kLookAheadFrames);
        m_leastGain = std::min(m_leastGain, gain);
        const std::array<float, 2>& heard = m_history[(m_frame - kDelay) % kHistory];
        interleaved[at] = heard[0] * gain;
        interleaved[at + 1] = heard[1] * gain;
        ++m_frame;
    }
}

/// The highest of the frame's samples and of the points between it and its neighbours on both sides.
float FinalMix::truePeakAt(std::uint32_t frame) const {
    // Both channels share one peak, and so one gain, which keeps the stereo balance.
    float peak = 0;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        peak = std::max(peak, std::abs(m_history[frame % kHistory][channel]));
        for (const std::uint32_t before : {frame - 1, frame}) {
            for (const std::array<float, 2 * kHalfTaps>& taps : m_interpolator) {
                float value = 0;
                for (std::uint32_t tap = 0; tap < taps.size(); ++tap) {
                    value += taps[tap] * m_history[(before + tap - kHalfTaps + 1) % kHistory][channel];
                }
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return peak;
}

/// The least gain wanted over the look-ahead that ends at `frame`.
float FinalMix::heldGain(std::uint32_t frame, float wanted) {
    // The queue's gains rise from front to back, so the front is the least. Older entries that are
    // no lower than the new one can never be the least again: 0.8 and 0.9 followed by 0.7 leave
    // only 0.7.
    const std::size_t capacity = m_least.size();
    std::size_t back = (m_leastFront + m_leastCount) % capacity;
    while (m_leastCount > 0 && m_least[(back + capacity - 1) % capacity].second >= wanted) {
        back = (back + capacity - 1) % capacity;
        --m_leastCount;
    }
    m_least[back] = {frame, wanted};
    ++m_leastCount;
    // The entry just added has an age of 0, so the queue never runs empty here. Unsigned
    // subtraction keeps ages right when the frame count wraps.
    while (frame - m_least[m_leastFront].first >= kLookAheadFrames) {
        m_leastFront = (m_leastFront + 1) % capacity;
        --m_leastCount;
    }
    return m_least[m_leastFront].second;
}

bool CopyGuard::admits(const std::string& sound, std::uint64_t buffersMixed) {
    const auto [last, isFirst] = m_lastCopy.try_emplace(sound, buffersMixed);
    // A copy admitted at buffer 10 shuts out others at 10 and 11, and 12 is admitted. Refused
    // copies do not extend the wait.
    if (!isFirst && buffersMixed < last->second + 2) {
        return false;
    }
    last->second = buffersMixed;
    return true;
}

} // namespace engine
