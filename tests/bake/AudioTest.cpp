/*
 * Plays baked MP3 files and fresh encoder output through SDL2_mixer and measures the decoded
 * samples for loudness, quiet ends, loop length and smooth seams. The fixture opens a mixer device
 * before each of its tests and closes it after, and decode() depends on that device being open.
 * The remaining tests open no device: they hand recipes and a score to the source readers and
 * check the notes or the reported line.
 */
#include "bake/audio/Abc.h"
#include "bake/audio/Mp3.h"
#include "bake/audio/RecipeReader.h"
#include "bake/core/Files.h"
#include "bake/core/SourceError.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const fs::path kBaked = HEXPOT_BAKED_DIR;

// Takes the larger magnitude of the two extremes, so {-0.7, 0.4} gives 0.7. The span must not be
// empty, since minmax has no result for it.
float peak(std::span<const float> samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return std::max(-least, most);
}

/// How sharply the wave bends at a frame of a loop: a click bends it far more than music does.
float kinkAt(const Samples& loop, std::size_t frame) {
    // The index wraps round, so a frame equal to loop.size() compares the last sample with the
    // first two, which is the seam. A frame must be at least 1: frame - 1 is unsigned and would
    // underflow at 0.
    const auto at = [&](std::size_t i) { return loop[i % loop.size()]; };
    // The second difference is 0 on a straight slope, whatever its steepness, while a lone spike
    // of 0, 1, 0 gives 2.
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

/// Hears files as the game does, through SDL2_mixer.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // The dummy driver needs no sound hardware, and it must be chosen before the device is
        // opened.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The last 0 allows no change of format, so chunks are converted to mono float at
        // kSampleRate. decode() relies on this when it reads the buffer as one float per frame.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static Samples decode(const std::string& file) {
        // The memory is not copied, so the file's bytes must outlive this call; the final 1 hands
        // the stream to the mixer to close.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        if (chunk == nullptr) {
            throw std::runtime_error(Mix_GetError());
        }
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes, so 400 of them are 100 samples. They are copied out before the chunk
        // that owns them is freed.
        Samples samples(first, first + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(AudioTest, EveryBakedFileIsAudibleUnclippedAndStartsAndEndsAtRest) {
    const auto files = listFiles(kBaked, ".mp3");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file);
        const Samples samples = decode(readFile(file));
        EXPECT_GT(peak(samples), 0.05);
        EXPECT_LT(peak(samples), 0.9);
        // Loops are excused from the quiet ends, because their end runs straight on into their
        // start.
        const bool loops = samples.size() >= toFrames(45) || file.stem().string().ends_with("_loop");
        if (!loops) {
            EXPECT_LT(peak(std::span(samples).first(8)), 0.005);
            EXPECT_LT(peak(std::span(samples).last(8)), 0.001);
        }
    }
}

TEST_F(AudioTest, BakedLoopsHaveTheirWrittenLengthAndASmoothSeam) {
    const std::map<std::string, double> secondsByFile{{"sfx_feedback_hotpot_loop.mp3", 4},
                                                      {"music/Game_scene.mp3", 48 * 3 * 60.0 / 138},
                                                      {"music/Game_TongYong.mp3", 32 * 4 * 60.0 / 112}};
    for (const auto& [file, seconds] : secondsByFile) {
        SCOPED_TRACE(file);
        const Samples loop = decode(readFile(kBaked / file));
        EXPECT_NEAR(static_cast<double>(loop.size()) / kSampleRate, seconds, 0.001);
        float sharpestNearby = 0;
        // The nearest 7 frames on either side are left out, so that a click at the seam does not
        // raise the measure it is held against.
        for (std::size_t distance = 8; distance < 1000; ++distance) {
            sharpestNearby = std::max({sharpestNearby, kinkAt(loop, loop.size() - distance), kinkAt(loop, distance)});
        }
        EXPECT_LT(kinkAt(loop, loop.size()), 2 * sharpestNearby);
    }
}

TEST_F(AudioTest, ALoopThatStartsAtFullSwingDecodesFrameForFrame) {
    constexpr std::size_t kPeriod = 100;
    // With 123 whole periods the end leads back to the start at 0.5. Pointwise also demands equal
    // lengths, so leftover codec padding fails, and a shift by one frame differs by up to about
    // 0.03, beyond the tolerance of 0.01.
    Samples wave(123 * kPeriod);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = static_cast<float>(0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kPeriod));
    }
    EXPECT_THAT(decode(encodeMp3({.channels = {wave}, .loops = true})),
                testing::Pointwise(testing::FloatNear(0.01F), wave));
}

TEST(AudioSourceTest, NoteNamesBecomePitches) {
    // Pitches are MIDI numbers, with A4 as 69; a dash is a rest, kept as an empty chord, and a
    // plus joins notes into one chord.
    const Recipe recipe = readRecipe(Json::parse(R"({"layers": [{"notes": "A4 - C4+F#5  Bb3"}]})", "a.json"));
    EXPECT_EQ(recipe.layers.front().notes, (std::vector<Chord>{{69}, {}, {60, 78}, {58}}));
}

TEST(AudioSourceTest, ABadLayerIsReportedWithItsLine) {
    const std::map<std::string, std::string> reasonByMember{{R"("notes": "C4 H4")", "is not a note"},
                                                            {R"("notes": "")", "no notes"},
                                                            {R"("decay": 0)", "expected a number from"},
                                                            {R"("decai": 1)", "is not one of"},
                                                            {R"("glide": [])", "empty"},
                                                            {R"("fm": [2])", "two numbers"}};
    for (const auto& [member, reason] : reasonByMember) {
        const Json effect = Json::parse("{\"layers\": [\n{" + member + "}]}", "a.json");
        EXPECT_THAT([&] { readRecipe(effect); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr("a.json:2: "), HasSubstr(reason))));
    }
}

TEST(AudioSourceTest, ABarThatDoesNotAddUpIsReportedWithItsLine) {
    const fs::path score = fs::temp_directory_path() / ("short bar " + std::to_string(getpid()) + ".abc");
    writeFile(score, "X:1\nT:Short\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDE|CDEF|\nCDEF|\n");
    EXPECT_THAT([&] { abcToMidi(score); }, ThrowsMessage<SourceError>(HasSubstr(".abc:7: ")));
    fs::remove(score);
}

} // namespace
} // namespace bake
