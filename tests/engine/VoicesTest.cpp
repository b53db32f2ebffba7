/*
 * Mixes sounds into plain buffers, with no audio device, and compares the numbers. The first tests
 * build tiny sounds by hand, so that the sum of the voices can be worked out on paper; the later
 * ones take real MP3 files from the baked content, decode them while mixing and compare rounds,
 * voices and damaged copies with one another. Voices keep their place between calls of `mixInto`,
 * so the order and length of the mixes are part of what is tested.
 */
#include "engine/audio/Voices.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "driver/Driver.h"
#include "engine/audio/CompressedSound.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

// One step of a 16-bit sample, the error to allow for after a value has been rounded to such a
// step.
constexpr float kQuantum = 1.0F / 32767;

/// Interleaved stereo frames, left and right as given.
std::vector<float> stereo(const std::vector<std::pair<float, float>>& frames) {
    std::vector<float> values;
    for (const auto& [left, right] : frames) {
        values.insert(values.end(), {left, right});
    }
    return values;
}

// Mixes the next `frames` frames into silence and moves the voices on by as many. A frame is two
// floats, left then right.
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

    // Frame by frame: 0.5 + 0.5 on both sides; -0.25 + 0.1 on the left and -0.25 - 0.1 on the
    // right; then `mono` alone with its 1.5 cut to 1; then silence, as both have ended.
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
    // Three frames in buffers of two: the first takes 0.1 and 0.2, the second 0.3 and, past the
    // seam, 0.1 again.
    EXPECT_THAT(mixed(voices, 2), ElementsAre(FloatNear(0.1F, kQuantum), FloatNear(0.1F, kQuantum),
                                              FloatNear(0.2F, kQuantum), FloatNear(0.2F, kQuantum)));
    EXPECT_THAT(mixed(voices, 2), ElementsAre(FloatNear(0.3F, kQuantum), FloatNear(0.3F, kQuantum),
                                              FloatNear(0.1F, kQuantum), FloatNear(0.1F, kQuantum)));
    voices.stop(1);
    EXPECT_THAT(mixed(voices, 2), Each(0.0F));

    voices.start(ramp, 2, false);
    // Uses up two of the three frames, so the next buffer gets the last one and then silence.
    mixed(voices, 2);
    EXPECT_THAT(mixed(voices, 3), ElementsAre(FloatNear(0.3F, kQuantum), FloatNear(0.3F, kQuantum), 0, 0, 0, 0));
}

TEST(VoicesTest, WithEveryVoiceTakenTheOldestEffectThatDoesNotLoopMakesWay) {
    // Whole steps of the samples, so that the sum tells how many of each sound.
    constexpr float kQuiet = 32 * kQuantum;
    // 16384 steps against 32 for a quiet one: a loop gone missing cannot be mistaken for any
    // number of quiet effects here.
    constexpr float kLoud = 16384 * kQuantum;
    const Samples quiet = heldAsSamples(stereo({{kQuiet, kQuiet}}));
    const Samples loud = heldAsSamples(stereo({{kLoud, kLoud}}));
    Voices voices;
    // The oldest two loop; the third is the oldest that ends.
    voices.start(loud, 1, true);
    voices.start(loud, 2, true);
    // Fills the remaining voices with ids from 3 to `kCount`.
    for (unsigned id = 3; id < 3 + Voices::kCount - 2; ++id) {
        voices.start(quiet, id, false);
    }
    voices.start(loud, 100, false);
    voices.stop(4);
    // Changes nothing, as the newcomer has already taken the place of 3; stopping 4 did silence
    // one. Of 30 quiet effects 28 are left. The sum, 3 * 16384 + 28 * 32 = 50048 steps, is about
    // 1.53, so the mix is not cut at full scale.
    voices.stop(3);
    // Both loops, the newcomer, and the 28 quiet ones left beside them.
    EXPECT_THAT(mixed(voices, 1), Each(FloatNear(3 * kLoud + 28 * kQuiet, kQuantum / 2)));
}

// A file that cannot be opened gives an empty string, which `CompressedSound::from` turns down, so
// the tests stop at their check of the sound.
std::string bytesOf(const std::string& file) {
    const std::ifstream stream(std::filesystem::path(hexpot::bakedContentFolder()) / file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

// Counts by decoding the sound to its end through a stream of its own. The starting 1 merely lets
// the loop begin: `read` is overwritten before it is added, and the closing 0 adds nothing.
std::size_t framesOf(const Sound& sound) {
    const std::unique_ptr<SoundStream> stream = sound.open();
    std::vector<float> buffer(999 * static_cast<std::size_t>(stream->channels()));
    std::size_t frames = 0;
    for (std::size_t read = 1; read > 0; frames += read) {
        read = stream->read(buffer);
    }
    return frames;
}

/// -120 dB.
constexpr float kUnheard = 1e-6F;

// Goes by the length of `one`, so `other` must be at least as long.
float largestDifference(std::span<const float> one, std::span<const float> other) {
    float largest = 0;
    for (std::size_t at = 0; at < one.size(); ++at) {
        largest = std::max(largest, std::abs(one[at] - other[at]));
    }
    return largest;
}

float peakOf(std::span<const float> values) {
    float peak = 0;
    for (const float value : values) {
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

TEST(VoicesTest, AnEffectHeldCompressedTakesAFifthOfItsSamplesAndSoundsTheSameOnEveryVoiceAndEveryLoop) {
    for (const char* const file : {"sfx_click_generic.mp3", "sfx_feedback_hotpot_loop.mp3", "sfx_pass.mp3"}) {
        SCOPED_TRACE(file);
        const std::string bytes = bytesOf(file);
        const std::unique_ptr<CompressedSound> sound = CompressedSound::from(bytes);
        ASSERT_TRUE(sound);
        const std::size_t frames = framesOf(*sound);
        EXPECT_EQ(sound->heldBytes(), bytes.size());
        // Measured against 16-bit samples of a single channel, the smaller of the two ways an
        // effect can be held.
        EXPECT_LT(5 * sound->heldBytes(), frames * sizeof(std::int16_t));

        Voices voices;
        voices.start(*sound, 1, true);
        // Two rounds of the loop and a little, in buffers of the device's size that do not divide it.
        const std::vector<float> looped = mixed(voices, 2 * frames + 100);
        // One round is 2 * frames floats, so the second span begins exactly where the loop starts
        // over.
        const std::span<const float> first(looped.data(), 2 * frames);
        const std::span<const float> second(looped.data() + 2 * frames, 2 * frames);
        // Silence would pass the comparisons below, so the round must be heard first.
        EXPECT_GT(peakOf(first), 0.1F);
        // The decoder's filters start the second round from the first's last state: a difference far below hearing.
        EXPECT_LT(largestDifference(first, second), kUnheard) << "the loop's second round differs from its first";

        voices.stop(1);
        // Two voices on one sound at the same time: each needs a decoding place of its own. In
        // step they add up to twice the first round of the loop; a shared place would give each of
        // them other frames.
        voices.start(*sound, 2, false);
        voices.start(*sound, 3, false);
        const std::vector<float> twice = mixed(voices, frames + 100);
        for (std::size_t at = 0; at < 2 * frames; ++at) {
            ASSERT_FLOAT_EQ(twice[at], 2 * first[at]) << "at " << at;
        }
        EXPECT_THAT(std::span(twice).subspan(2 * frames), Each(0.0F)) << "the effect does not end";
    }
}

TEST(VoicesTest, BytesThatHoldNoSoundAreNoCompressedEffect) {
    std::string mpeg = bytesOf("sfx_click_generic.mp3");
    // Nothing at all, text of another kind, the first four bytes of a real effect, and a run of
    // 0xff.
    for (const std::string& bytes :
         {std::string(), std::string(R"({"type": "panel"})"), mpeg.substr(0, 4), std::string(4096, '\xff')}) {
        EXPECT_FALSE(CompressedSound::from(bytes)) << bytes.size() << " bytes";
    }
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(VoicesTest, AnEffectDamagedPastItsFirstFrameSoundsOnlyFiniteSamplesAndStillEnds) {
    const std::string whole = bytesOf("sfx_feedback_hotpot_loop.mp3");
    std::string flipped = whole;
    // Spoils one byte in seven from the first third on. The beginning stays whole, since `from`
    // must still accept the file.
    for (std::size_t at = whole.size() / 3; at < whole.size(); at += 7) {
        flipped[at] = static_cast<char>(flipped[at] ^ 0x5a);
    }
    std::string noise = whole.substr(0, whole.size() / 4);
    // Follows a real first quarter with bytes computed from their index, so that the noise is the
    // same on each run.
    for (std::size_t at = 0; noise.size() < whole.size(); ++at) {
        noise.push_back(static_cast<char>((at * 2654435761U) >> 13));
    }
    for (const std::string& bytes : {whole.substr(0, whole.size() / 2), flipped, noise}) {
        const std::unique_ptr<CompressedSound> sound = CompressedSound::from(bytes);
        ASSERT_TRUE(sound);
        Voices voices;
        voices.start(*sound, 1, false);
        // As long as the undamaged effect and 100 frames more. The last 200 floats are those 100
        // frames, so damage may shorten the effect but not make it outlast the whole one.
        const std::vector<float> once = mixed(voices, framesOf(*CompressedSound::from(whole)) + 100);
        EXPECT_TRUE(std::ranges::all_of(once, [](float value) { return std::isfinite(value); }));
        EXPECT_THAT(std::span(once).last(200), Each(0.0F)) << "the effect does not end";
    }
}

} // namespace
} // namespace engine
