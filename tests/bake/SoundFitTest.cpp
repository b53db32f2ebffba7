#include <gmock/gmock.h>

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
    // The rule covers the bounces, bat hits and splashes, the frenzy loop and the click.
    for (const int tag : {2, 3, 4, 5, 8, 9, 10, 11, 14, 15, 16, 33, 36}) {
        EXPECT_NE(hearingOf(tag)->rule, MixRule::None) << tag;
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

} // namespace
} // namespace hearing
