/*
 * Puts level sources through the parser, the rule checker and the CSV writer, and compares the
 * text that comes out. Faults from parser and rules alike are LevelError, which complaintAbout()
 * turns into one line, so sound and faulty sources are judged in the same way. Most boards hang
 * from a full top row that underRoof() supplies.
 */
#include "notation/Parse.h"
#include "notation/Rules.h"

#include <gmock/gmock.h>

namespace notation {
namespace {

using testing::HasSubstr;

// Eleven cells fill an even row; odd rows are indented and hold ten.
constexpr auto kRoof = "B B B B B B B B B B B\n";

/// "LINE: reason", or nothing for a source that is sound.
std::string complaintAbout(const std::string& source) {
    // The first error ends the check, so a source with several faults yields a single complaint.
    try {
        for (const Level& level : parseLevels(source)) {
            checkRules(level);
        }
    } catch (const LevelError& error) {
        return std::to_string(error.line()) + ": " + error.what();
    }
    return {};
}

std::string underRoof(const std::string& header, const std::string& rows) {
    return "level 1 " + header + '\n' + kRoof + rows;
}

TEST(LevelNotation, AnIndentedBoardBecomesTheLevelFile) {
    // The indentation shared by all lines is dropped, and each cell takes two characters. The "!"
    // stands 5 further in: 1 for its odd row and 4 for two cells, so it lands in column 2, row 3.
    const Level level = parseLevel(R"(
        level 7: save, shots 12, stars 10 20 30  # a comment
        . Y ~
         A . ^
        .
             !
    )");
    EXPECT_EQ(fileNameOf(level.number), "LevelData/Level_007.csv");
    EXPECT_EQ(toCsv(level),
              "mode,shots,colours,goal,star1,star2,star3,columnOffset,rowOffset\n"
              "1,12,4,1,10,20,30,0,0\n"
              "type,column,row,attribute\n"
              "3,1,0,0\n56,2,0,0\n53,0,1,0\n60,2,1,0\n52,2,3,0\n");
}

TEST(LevelNotation, AWheelIsCentredOnItsAnchor) {
    // The O at column 1, row 1 moves to column 5, row 6, and all other cells shift by the same 4
    // columns and 5 rows: the first B goes from 0, 0 to 4, 5.
    EXPECT_THAT(toCsv(parseLevel("level 4 wheel\n B G\nR O R\n G B")),
                testing::EndsWith("2,20,3,1,1000,2000,3000,5,6\ntype,column,row,attribute\n"
                                  "0,4,5,0\n1,5,5,0\n2,4,6,0\n51,5,6,0\n2,6,6,0\n1,4,7,0\n0,5,7,0\n"));
}

TEST(LevelNotation, SoundLevelsPass) {
    // Several of these sit close to faults tested below: one "%" beside a B passes, while two in a
    // row break the "gears" rule.
    for (const std::string& source : {
             underRoof("", " B %\n") + "level 2 goal 11\nB",
             underRoof("save", " A . A . . A A\n. . A A . A A A\n . . . . . A A"),
             underRoof("hit goal 1", " .\n. F F\n F F F\n. F F\n . R"),
             underRoof("", " .\n. O G"),
             std::string("level 1 wheel\nB . . . .\n B\n  B\n   B\nG G O G G G G"),
         }) {
        EXPECT_EQ(complaintAbout(source), "") << source;
    }
}

TEST(LevelNotation, AFaultIsNamedWithItsLine) {
    const struct {
        std::string source;
        std::string line;
        std::string reason;
    } cases[] = {
        {kRoof, "1", "starts with"},
        {underRoof("clasic", ""), "1", "unknown word"},
        {underRoof("stars 1 2", ""), "1", "needs 3"},
        {underRoof("shots 30 colours 4 shots 20", ""), "1", "\"shots\" is given twice"},
        {underRoof("stars 1 2 3, stars 4 5 6", ""), "1", "\"stars\" is given twice"},
        {"level 1 goal 11 level 2\nB", "1", "\"level\" is given twice"},
        {underRoof("save, hit", ""), "1", "a mode twice: \"save\" and \"hit\""},
        {underRoof("classic classic", ""), "1", "a mode twice"},
        {underRoof("", " B q"), "3", "unknown cell 'q'"},
        {underRoof("", "B B"), "3", "indented by one"},
        {std::string("level 201\n") + kRoof, "1", "\"number\""},
        {underRoof("shots 2", ""), "1", "\"shots\""},
        {underRoof("colours 3", " Y"), "3", "\"colours\""},
        {underRoof("colours 6", ""), "1", "\"colours\""},
        {underRoof("stars 0 1 2", ""), "1", "\"stars\""},
        {underRoof("stars 1 2 2", ""), "1", "\"stars\""},
        {underRoof("", std::string(" ") + kRoof), "3", "\"row widths\": column 10, row 1"},
        {"level 1 goal 11\nX\n X\nX\n X\nX\n X\nX\n B", "1", "\"first view\""},
        {"level 1 wheel\nB B", "1", "\"wheel\""},
        {"level 1 wheel\nO B O", "1", "\"wheel\""},
        {"level 1 wheel\nO B B B B\n . . . . B", "3", "fourth ring"},
        {"level 1 wheel\nO . B", "2", "\"hanging\""},
        {underRoof("", " B\n. . B"), "4", "\"hanging\": column 2, row 2"},
        {underRoof("", " . F F\n. F F F\n . F F"), "3", "outside hit mode"},
        {underRoof("hit", " . F F\n. F F F\n . F"), "3", "\"bosses\""},
        {underRoof("hit", " . F F\n. . F F F\n . F F F"), "3", "\"bosses\""},
        {"level 1 hit\nB F F\n F F F\n. F F", "2", "below row 0"},
        {underRoof("hit", " A"), "3", "outside save mode"},
        {underRoof("save", " A A\n. A"), "3", "\"animals\""},
        {underRoof("save", " A A A"), "3", "\"animals\""},
        {underRoof("", " B\n%"), "4", "\"gears\""},
        {underRoof("", " B % %"), "3", "\"gears\""},
        {"level 1 goal 11\nB % B", "2", "\"gears\""},
        {"level 1 goal 6\nB B B B B", "1", "\"goal\""},
        {underRoof("goal 12", ""), "1", "\"goal\""},
        {underRoof("save goal 1", " A . A"), "1", "\"goal\""},
        {underRoof("hit", ""), "1", "\"goal\""},
        {"level 1 wheel\nO", "1", "\"goal\""},
    };
    for (const auto& [source, line, reason] : cases) {
        EXPECT_THAT(complaintAbout(source), testing::AllOf(testing::StartsWith(line + ": "), HasSubstr(reason)))
            << source;
    }
}

} // namespace
} // namespace notation
