#include <gmock/gmock.h>

#include <fstream>

#include "listen/Replay.h"
#include "listen/Survey.h"

namespace hearing {
namespace {

/// Measuring every baked file takes a few seconds, so the tests share one survey.
const Survey& survey() {
    static const Survey measured = takeSurvey(HEXPOT_BAKED_DIR, HEXPOT_AUDIO_SOURCES);
    return measured;
}

TEST(SoundFitTest, EffectsOfPlayAreHeardOverTheTuneBeneathThem) {
    for (const Hearing& hearing : hearings()) {
        for (const Backdrop backdrop : hearing.over) {
            SCOPED_TRACE(testing::Message() << "sound " << hearing.tag << " over the " << nameOf(backdrop) << " tune");
            const double clearance = survey().clearance(hearing.tag, backdrop);
            if (hearing.rule == MixRule::AboveTune) {
                EXPECT_GE(clearance, kClearOfTune);
            } else if (hearing.rule == MixRule::LevelWithTune) {
                EXPECT_GE(clearance, 0);
            }
        }
    }
    // The rule covers the bounces, bat hits, splashes and the pop, the frenzy loop and the click.
    for (const int tag : {2, 3, 4, 5, 8, 9, 10, 11, 14, 15, 16, 18, 33, 36}) {
        EXPECT_NE(hearingOf(tag)->rule, MixRule::None) << tag;
    }
}

/// What nearly every shot sounds: the shot, the rims, the side wall, the bat hits, the splashes, a landing, a pop, and
/// the click of the buttons around a level.
const std::vector<int> kFrequent{1, 2, 3, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17, 18, 33};
constexpr int kPop = 18;

TEST(SoundFitTest, FrequentEffectsReachAboveTheBandOfTheTune) {
    // Where the tune is thin they are heard by their timbre, not by loudness alone.
    const double tune = survey().tunes.at(Backdrop::InLevel).presence;
    for (const int tag : kFrequent) {
        EXPECT_GE(survey().effect(tag).presence, tune) << tag;
    }
}

TEST(SoundFitTest, ThePopIsTheBrightestSoundOfPlayAndOutshinesTheKnocks) {
    const EffectMeasures& pop = survey().effect(kPop);
    for (const int tag : kFrequent) {
        if (tag != kPop) {
            EXPECT_GT(pop.presence, survey().effect(tag).presence) << tag;
        }
    }
    // The reward of a good shot stands above the rims and the side wall that it comes after.
    for (const int tag : {2, 3, 4, 5}) {
        EXPECT_GT(pop.loudest, survey().effect(tag).loudest) << tag;
    }
}

TEST(SoundFitTest, TunedEffectsKeepToTheScaleOfTheTuneBeneathThem) {
    EXPECT_EQ(nameOf(survey().tunes.at(Backdrop::InLevel).scale), "C C# D E F# G A B");
    for (const Hearing& hearing : hearings()) {
        for (const Backdrop backdrop : hearing.over) {
            EXPECT_EQ(nameOf(survey().outOfKey(hearing.tag, backdrop)), "-")
                << "sound " << hearing.tag << " over the " << nameOf(backdrop) << " tune";
        }
    }
}

TEST(SoundFitTest, StepsClimbInTheOrderThatTheGamePlaysThem) {
    // The combo hints play 60, 61, 63 and 62; a bat's first growth plays 23, its last 22.
    const std::vector<std::vector<int>> climbs{{60, 61, 63, 62}, {23, 22}};
    for (const std::vector<int>& climb : climbs) {
        for (std::size_t step = 1; step < climb.size(); ++step) {
            const EffectMeasures& lower = survey().effect(climb[step - 1]);
            const EffectMeasures& higher = survey().effect(climb[step]);
            SCOPED_TRACE(testing::Message() << "from " << lower.tag << " to " << higher.tag);
            EXPECT_GT(higher.topNote, lower.topNote);
            EXPECT_GT(higher.loudest, lower.loudest);
            if (climb.size() > 2) {
                EXPECT_GT(higher.seconds, lower.seconds);
            }
        }
    }
}

TEST(SoundFitTest, EffectsOfDifferentEventsSoundUnalike) {
    // The meteor's impact once sounded like the explosion, and the rims like the splashes.
    const std::vector<int> distinct{2, 3, 4, 5, 8, 9, 10, 11, 14, 15, 16, 53, 58};
    for (const int first : distinct) {
        for (const int second : distinct) {
            if (std::string(hearingOf(first)->event) != hearingOf(second)->event) {
                EXPECT_LT(survey().likeness[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)], 0.9)
                    << first << " and " << second;
            }
        }
    }
}

TEST(SoundFitTest, TheMapIsHeardAtTheLoudnessOfAFinishedGame) {
    // A minute of the map's tune through the final mix; on the map little else sounds.
    const std::filesystem::path journal =
        std::filesystem::temp_directory_path() / ("map-" + std::to_string(getpid()) + ".txt");
    std::ofstream(journal) << "0 music loop music/Game_scene.mp3\n60000000 silence\n";
    const ReplayMeasures measures = replay({journal}, HEXPOT_BAKED_DIR, true, 1);
    std::filesystem::remove(journal);
    const double map = measures.loudness.at("music/Game_scene.mp3").integrated;
    EXPECT_GE(map, -18);
    EXPECT_LE(map, -16);
}

TEST(SoundFitTest, ASplashAskedForAgainAFrameLaterIsNotHeardTwiceAsLoud) {
    // Balls often drop into a pot one frame apart; the mixer starts both at its next buffer, perhaps on one sample.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("splashes-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto journal = [&](const std::string& name, const std::vector<long>& micros) {
        std::ofstream file(folder / name);
        file << "0 silence\n";
        for (std::size_t copy = 0; copy < micros.size(); ++copy) {
            file << micros[copy] << " effect " << copy + 1 << " once sfx_ball_enter_bucket_1.mp3\n";
        }
        return folder / name;
    };
    const double alone = replay({journal("alone.txt", {0})}, HEXPOT_BAKED_DIR, false, 1).truePeak;
    std::vector<std::filesystem::path> pairs;
    // At every phase against the mixer's 23 ms buffers, the second a 60 Hz frame after the first.
    for (long phase = 0; phase < 23'000; phase += 1'500) {
        pairs.push_back(journal("pair-" + std::to_string(phase) + ".txt", {100'000 + phase, 116'667 + phase}));
    }
    const double together = replay(pairs, HEXPOT_BAKED_DIR, false, 1).truePeak;
    std::filesystem::remove_all(folder);
    EXPECT_LT(together, alone + 1);
}

} // namespace
} // namespace hearing
