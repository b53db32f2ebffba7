#include "engine/audio/FinalMix.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kDelay = FinalMix::kLookAheadFrames + 3;
/// A whole number of periods of each tone below.
constexpr int kBurstFrames = 4000;

/// A stereo tone of that peak, in interleaved frames, starting at a zero crossing.
std::vector<float> tone(float peak, double hertz, int frames) {
    std::vector<float> samples;
    for (int frame = 0; frame < frames; ++frame) {
        const auto value = static_cast<float>(peak * std::sin(2 * std::numbers::pi * hertz * frame / kMixRate));
        samples.insert(samples.end(), {value, value});
    }
    return samples;
}

std::vector<float> mixedInBuffers(std::vector<float> samples) {
    FinalMix mix;
    for (std::size_t start = 0; start < samples.size(); start += 2 * kMixBufferFrames) {
        const std::size_t length = std::min<std::size_t>(2 * kMixBufferFrames, samples.size() - start);
        mix.process({samples.data() + start, length});
    }
    return samples;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(FinalMixTest, AQuietMixPassesUnchangedButLate) {
    const float gain = std::pow(10.0F, kMixGainDecibels / 20);
    const std::vector<float> quiet = tone(0.1F, 440, 3 * kMixBufferFrames);
    const std::vector<float> heard = mixedInBuffers(quiet);
    for (std::size_t frame = kDelay; frame < quiet.size() / 2; frame += 97) {
        EXPECT_NEAR(heard[2 * frame], gain * quiet[2 * (frame - kDelay)], 1e-5) << frame;
    }
}

TEST(FinalMixTest, LoudBurstsStayBelowTheCeilingAndTheGainGlides) {
    const float ceiling = std::pow(10.0F, kMixCeilingDecibels / 20);
    // Tones 12 dB over full scale, low and high, out of silence and back into it, as a sum of many voices might be.
    for (const double hertz : {110.25, 1102.5, 8820.0}) {
        SCOPED_TRACE(hertz);
        std::vector<float> burst(2 * kMixBufferFrames, 0.0F);
        const std::vector<float> loud = tone(4, hertz, kBurstFrames);
        burst.insert(burst.end(), loud.begin(), loud.end());
        burst.resize(burst.size() + 4 * kMixBufferFrames, 0.0F);
        const std::vector<float> heard = mixedInBuffers(burst);
        // To the rounding of a float.
        EXPECT_LE(peakOf(heard), ceiling * (1 + 1e-6F));
        // The gain falls and recovers smoothly, by at most a look-ahead's share of its range from one sample to the
        // next, so the limit does not click.
        const float gain = std::pow(10.0F, kMixGainDecibels / 20);
        float lastGain = -1;
        float steepest = 0;
        for (std::size_t frame = kDelay; frame < heard.size() / 2; ++frame) {
            const float before = gain * burst[2 * (frame - kDelay)];
            if (std::abs(before) > 0.5F) {
                const float now = heard[2 * frame] / before;
                steepest = lastGain < 0 ? 0 : std::max(steepest, std::abs(now - lastGain));
                lastGain = now;
            }
        }
        EXPECT_LT(steepest, 1.5F / FinalMix::kLookAheadFrames);
    }
}

TEST(CopyGuardTest, CopiesOfASoundNeverShareTheBufferTheyStartIn) {
    // A copy asked for when `mixed` buffers are done starts in buffer `mixed`, or in the next one when the mixer was
    // busy. Requests come every frame of a 60 Hz game, at any phase against the mixer's buffers.
    const double buffer = static_cast<double>(kMixBufferFrames) / kMixRate;
    for (double phase = 0; phase < buffer; phase += buffer / 16) {
        SCOPED_TRACE(phase);
        CopyGuard guard;
        std::vector<std::uint64_t> admitted;
        for (int frame = 0; frame < 120; ++frame) {
            const auto mixed = static_cast<std::uint64_t>(std::floor((phase + frame / 60.0) / buffer));
            if (guard.admits("splash", mixed)) {
                admitted.push_back(mixed);
            }
            // Other sounds are not held back.
            EXPECT_TRUE(guard.admits("rim " + std::to_string(frame), mixed));
        }
        for (std::size_t copy = 1; copy < admitted.size(); ++copy) {
            EXPECT_GE(admitted[copy], admitted[copy - 1] + 2);
            // Nor does the guard keep a sound from repeating for long.
            EXPECT_LE(admitted[copy], admitted[copy - 1] + 3);
        }
    }
}

} // namespace
} // namespace engine
