/*
 * Runs strings through the checkers of path data and of point lists. An empty answer means sound;
 * otherwise the message names the fault and quotes the text from where it stands.
 */
#include "bake/svg/PathData.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;

TEST(PathData, EveryFormOfTheGrammarIsSound) {
    // Numbers need no separator where the next sign, point or flag ends them: "011 1" in the arc
    // is the flags 0 and 1, then the point 1 1.
    for (const char* data : {"", "  ", "none", "M0 0", "m0,0 h1v1z m2 2", "M.5.5l1-2.5-3 4", "M1e2-3E-1 L+4 .5",
                             "M0 0a1 1 0 011 1", "M0 0 A 5,5 30 1,0 10,10", "M0 0C1 1 2 2 3 3 4 4 5 5 6 6",
                             "M0 0Q1 1 2 2T3 3S4 4 5 5ZM9 9", "M10 10\n\tV20H30z"}) {
        EXPECT_EQ(faultInPathData(data), "") << data;
    }
}

TEST(PathData, AFaultIsNamedWithWhereItStands) {
    // A long quotation is cut after 16 characters, as the first case shows.
    const std::pair<const char*, const char*> cases[] = {
        {"Q Q Q M0 100V-1170", "must begin with \"M\" or \"m\", at \"Q Q Q M0 100V-11...\""},
        {"M0 0 Q Q Q", "\"Q\" needs 4 numbers, at \"Q Q\""},
        {"M0 0 L 1", "\"L\" needs 2 numbers, at the end"},
        {"M0 0 A 1 1 0 2 0 5 5", "its fourth and fifth a 0 or a 1, at \"2 0 5 5\""},
        {"M0 0 Z 4 4", "no command \"4\""},
        {"M0 0 B 1 1", "no command \"B\""},
        {"M0 0 L 1,,2", "\"L\" needs 2 numbers, at \",2\""},
        {"M0 0 L . 2", "\"L\" needs 2 numbers, at \". 2\""},
    };
    for (const auto& [data, fault] : cases) {
        EXPECT_THAT(faultInPathData(data), HasSubstr(fault)) << data;
    }
}

TEST(PathData, PointsComeInPairsOfNumbers) {
    // The minus sign starts a new number, so "5-5" completes the third pair.
    EXPECT_EQ(faultInPoints("0,0 10,0 5-5"), "");
    EXPECT_THAT(faultInPoints("0 0 5"), HasSubstr("3 numbers"));
    EXPECT_THAT(faultInPoints("0 0 x 5"), HasSubstr("at \"x 5\""));
}

} // namespace
} // namespace bake
