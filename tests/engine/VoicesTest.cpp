#include "engine/audio/Voices.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

constexpr float kQuantum = 1.0F / 32767;

/// Interleaved stereo frames, left and right as given.
std::vector<float> stereo(const std::vector<std::pair<float, float>>& frames) {
    std::vector<float> values;
    for (const auto& [left, right] : frames) {
        values.insert(values.end(), {left, right});
    }
    return values;
}

std::vector<float> mixed(Voices& voices, std::size_t frames) {
    std::vector<float> buffer(2 * frames, 0.0F);
    voices.mixInto(buffer);
    return buffer;
}

TEST(VoicesTest, AnEffectIsHeldInOneChannelOnlyWhenBothAreTheSameAndSoundsAsDecoded) {
    const Samples mono = heldAsSamples(stereo({{0.5F, 0.5F}, {-0.25F, -0.25F}, {1.5F, 1.5F}}));
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.frames(), 3U);
    const Samples wide = heldAsSamples(stereo({{0.5F, 0.5F}, {0.1F, -0.1F}}));
    EXPECT_EQ(wide.channels, 2);
    EXPECT_EQ(wide.frames(), 2U);

    Voices voices;
    voices.start(mono, 1, false);
    voices.start(wide, 2, false);
    // The louder than full scale is held at full scale; each speaker sums both voices.
    EXPECT_THAT(mixed(voices, 4),
                ElementsAre(FloatNear(1.0F, kQuantum), FloatNear(1.0F, kQuantum), FloatNear(-0.15F, kQuantum),
                            FloatNear(-0.35F, kQuantum), FloatNear(1.0F, kQuantum), FloatNear(1.0F, kQuantum), 0, 0));
}

TEST(VoicesTest, ALoopWrapsAcrossBuffersUntilStoppedAndAnEffectOnceEnds) {
    const Samples ramp = heldAsSamples(stereo({{0.1F, 0.1F}, {0.2F, 0.2F}, {0.3F, 0.3F}}));
    Voices voices;
    voices.start(ramp, 1, true);
    EXPECT_THAT(mixed(voices, 2), ElementsAre(FloatNear(0.1F, kQuantum), FloatNear(0.1F, kQuantum),
                                              FloatNear(0.2F, kQuantum), FloatNear(0.2F, kQuantum)));
    EXPECT_THAT(mixed(voices, 2), ElementsAre(FloatNear(0.3F, kQuantum), FloatNear(0.3F, kQuantum),
                                              FloatNear(0.1F, kQuantum), FloatNear(0.1F, kQuantum)));
    voices.stop(1);
    EXPECT_THAT(mixed(voices, 2), Each(0.0F));

    voices.start(ramp, 2, false);
    mixed(voices, 2);
    EXPECT_THAT(mixed(voices, 3), ElementsAre(FloatNear(0.3F, kQuantum), FloatNear(0.3F, kQuantum), 0, 0, 0, 0));
}

TEST(VoicesTest, WithEveryVoiceTakenTheOldestEffectThatDoesNotLoopMakesWay) {
    // Whole steps of the samples, so that the sum tells how many of each sound.
    constexpr float kQuiet = 32 * kQuantum;
    constexpr float kLoud = 16384 * kQuantum;
    const Samples quiet = heldAsSamples(stereo({{kQuiet, kQuiet}}));
    const Samples loud = heldAsSamples(stereo({{kLoud, kLoud}}));
    Voices voices;
    // The oldest two loop; the third is the oldest that ends.
    voices.start(loud, 1, true);
    voices.start(loud, 2, true);
    for (unsigned id = 3; id < 3 + Voices::kCount - 2; ++id) {
        voices.start(quiet, id, false);
    }
    voices.start(loud, 100, false);
    voices.stop(4);
    voices.stop(3);
    // Both loops, the newcomer, and the 28 quiet ones left beside them.
    EXPECT_THAT(mixed(voices, 1), Each(FloatNear(3 * kLoud + 28 * kQuiet, kQuantum / 2)));
}

} // namespace
} // namespace engine
