/*
 * Checks the automatic player and the tools fed by its games. Glance judges a landing from what a
 * player could see; playAll turns a list of games into records, one for each game and in the same
 * order. Those records drive the tuning of shots and stars, whose result is written back to the
 * level files, and the figures of the difficulty curve. The tuning and curve tests make up their
 * records by formula instead of playing, so that the expected numbers can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "autoplay/Glance.h"
#include "autoplay/Report.h"
#include "autoplay/Tuning.h"
#include "autoplay/Workers.h"
#include "engine/core/Log.h"
#include "notation/Parse.h"
#include "support/LevelTest.h"

namespace hexpot::autoplay {
namespace {

using GlanceTest = LevelTest;

TEST_F(GlanceTest, SeesNeitherUnderCloudsNorAboveTheScreen) {
    std::string picture = "level 1: colours 3\nB B B B B B B B B B B\n";
    // Fourteen rows of single cells hang in a zigzag from row 0, which carries two clouds down to
    // row 15. The chain is long enough to push the top row off the screen.
    for (int pair = 0; pair < 7; ++pair) {
        picture += " . . . . G\n. . . . . G\n";
    }
    driver.startLevel(picture + " . . . . ~ ~");
    driver.settle();
    // The place in column 5 of row 16 touches columns 4 and 5 of row 15, so a red ball there makes
    // three once both of those are red.
    const Landing belowClouds{driver.cell(4, 15), {5, 16}};
    for (const int column : {4, 5}) {
        driver.cell(column, 15)->m_type = BallType::Red;
    }

    const Glance clouded(driver.layer());
    EXPECT_FALSE(clouded.shows({driver.cell(0, 0), {0, 1}}));
    // The match is there on the board, but a player who cannot see the colours under the clouds
    // must not count on it.
    EXPECT_FALSE(clouded.judge(BallType::Red, belowClouds).clears);

    for (const int column : {4, 5}) {
        driver.cell(column, 15)->remove_cloud();
    }
    EXPECT_TRUE(Glance(driver.layer()).judge(BallType::Red, belowClouds).clears);
}

std::vector<Record> playQuietly(const std::vector<Game>& games, int jobs) {
    return playAll(games, jobs, [](const Record&) {});
}

TEST(WorkersTest, TheRowsDoNotDependOnTheJobsButOnTheSeed) {
    // The last two games differ in the seed alone, so a difference between their scores can come
    // from nothing else.
    const std::vector<Game> games{{30, 1, PlayerKind::Random}, {3, 1, PlayerKind::Casual}, {3, 2, PlayerKind::Casual}};
    const std::vector<Record> alone = playQuietly(games, 1);
    const std::vector<Record> together = playQuietly(games, 3);
    for (std::size_t index = 0; index < games.size(); ++index) {
        EXPECT_TRUE(alone[index].outcome.isSound);
        // Comparing by index also shows that the records keep the order of the games, whichever
        // worker finishes first.
        EXPECT_EQ(csvRow(alone[index]), csvRow(together[index]));
    }
    EXPECT_NE(alone[1].outcome.score, alone[2].outcome.score);
}

TEST(WorkersTest, ALevelThatCannotBePlayedIsStuckAndOneWithTooFewShotsIsLost) {
    const notation::Level unplayable = notation::parseLevel("level 3: shots 1\nR G B");
    const notation::Level hopeless = notation::parseLevel("level 3: shots 3, goal 11\nR X X X X X X X X X X");
    // The games point to these levels instead of copying them, so both must outlive the call.
    const std::vector<Record> records =
        playQuietly({{.level = 3, .source = &unplayable}, {.level = 3, .source = &hopeless}}, 1);

    EXPECT_EQ(records[0].outcome.result, Result::Stuck);
    // A stuck game counts as a fault, while a lost one is an ordinary result and stays sound.
    EXPECT_FALSE(records[0].outcome.isSound);
    EXPECT_EQ(records[1].outcome.result, Result::Lost);
    EXPECT_TRUE(records[1].outcome.isSound);
}

TEST(WorkersTest, AWinWithNoStarIsAFaultOnlyOnTheFirstLevels) {
    // One shot of the only colour clears the whole row: a win that scores little.
    const struct {
        int level;
        const char* stars;
        bool isSound;
    } cases[]{
        {3, "100 200 300", true},
        {3, "900000 950000 990000", false},
        {14, "900000 950000 990000", true},
    };
    // The last two cases ask for the same unreachable stars. Only the level number tells them
    // apart, so it alone decides whether the win is a fault.
    for (const auto& [level, stars, isSound] : cases) {
        SCOPED_TRACE(formatted("level %d, stars %s", level, stars));
        const notation::Level source = notation::parseLevel(
            formatted("level %d: colours 1, shots 5, stars %s\n", level, stars) + "R R R R R R R R R R R");
        const Outcome outcome = playQuietly({{.level = level, .source = &source}}, 1).front().outcome;
        EXPECT_EQ(outcome.result, Result::Won);
        EXPECT_EQ(outcome.isSound, isSound);
    }
}

// The seed fixes the course of this game. If the random player comes to draw differently, the
// course described below no longer holds, and a seed that leads to it again is needed.
TEST(RandomPlayerTest, PausesThroughTheDrawerAloneWhileTheLevelEnds) {
    // In this game a hurried shot wins, the gear is tapped in the ending, where it does nothing, and the won popup
    // opens before the pause button is tapped: the popup's exit, of the same name, leaves for the map.
    const Outcome outcome = playQuietly({{4, 43, PlayerKind::Random}}, 1).front().outcome;
    EXPECT_TRUE(outcome.isSound);
    EXPECT_EQ(outcome.result, Result::Won);
}

TEST(TuningTest, RewritesOnlyTheHeadersOfTheLevelsMeasured) {
    constexpr int kLevel = 160;
    const std::string other = "level 161: shots 9\nR G B R G B R G B R G\n";
    const TempFolder folder;
    folder.write("levels.txt", "# Its name.\nlevel 160: goal 7\nR G B R G B R G B R G\n\n" + other);
    Levels levels = readLevels(folder.path());
    // Level 161 is left out of the tuning but stays in the file, where its text must come through
    // unchanged.
    levels.erase(161);

    // With plenty of shots, game n of 99 takes the casual player 20 + n / 2 shots, and the skilled one wins it at once
    // for 1000 n points, of which it had 1000 when it reached the goal. Played for real with its own shots, each game
    // needs three more than that: only real play shows it.
    constexpr int kRealDrift = 3;
    std::vector<Record> records;
    for (int n = 1; n < 100; ++n) {
        // The shots spare are what is left of the plentiful supply, so the need can be read back
        // from them: game 40 leaves kPlentyOfShots - 40, as 20 + 40 / 2 is 40.
        records.push_back(
            {{kLevel, n, PlayerKind::Casual},
             {.result = Result::Won, .shotsSpare = kPlentyOfShots - 20 - n / 2, .score = 5000, .scoreAtGoal = 4000}});
        records.push_back(
            {{kLevel, n, PlayerKind::Skilled},
             {.result = Result::Won, .shotsSpare = kPlentyOfShots - 1, .score = 1000 * n, .scoreAtGoal = 1000}});
    }
    std::set<int> played;
    // The callback stands in for real play of a trial set of levels and notes each number of shots
    // that is tried.
    tuneShots(levels, records, [&](const Levels& trial) {
        std::vector<Record> real;
        const int shots = trial.at(kLevel).shots;
        played.insert(shots);
        for (int n = 1; n < 100; ++n) {
            // Game 40 needs 20 + 20 + 3 = 43 shots here, against the 40 that the plentiful games
            // suggest.
            const bool won = shots >= 20 + n / 2 + kRealDrift;
            real.push_back({{kLevel, n, PlayerKind::Casual}, {.result = won ? Result::Won : Result::Lost}});
            real.push_back({{kLevel, n, PlayerKind::Skilled}, {.result = Result::Won}});
        }
        return real;
    });
    tuneStars(levels, records);
    writeHeaders(folder.path(), levels);

    const notation::Level tuned = readLevels(folder.path()).at(kLevel);
    // A share r of the 99 games has n up to about 99 r, whose need is near 23 + 50 r. A rate of
    // 0.6 would thus give 53 shots, with which games 1 to 61 are won.
    EXPECT_NEAR(tuned.shots, 20 + kRealDrift + 50 * intendedWinRate(kLevel), 1);
    // The chosen number and the one below it must both have been tried, as only the pair shows
    // where the win rate crosses over.
    EXPECT_TRUE(played.contains(tuned.shots - 1) && played.contains(tuned.shots)) << "the shots were not played";
    // The first star lies at half of the 1000 points held on reaching the goal. The others lie
    // near a third and two thirds of the way through the skilled scores, which run from 1000 to
    // 99000. The casual player's 5000 has no part in this.
    EXPECT_THAT(tuned.stars, testing::ElementsAre(500, 33000, 65000));
    EXPECT_EQ(tuned.goal, 7);
    const std::string text(std::istreambuf_iterator<char>(std::ifstream(folder / "levels.txt").rdbuf()), {});
    // The comment at the top, the blank line and the level that was not measured are all still
    // there.
    EXPECT_THAT(text, testing::AllOf(testing::StartsWith("# Its name.\n"), testing::EndsWith("G\n\n" + other)));
}

TEST(TuningTest, GivesAnEasyLevelOneShotMoreThanRealPlayNeeds) {
    constexpr int kLevel = 5;
    const TempFolder folder;
    folder.write("levels.txt", "level 5: goal 7\nR G B R G B R G B R G\n");
    Levels levels = readLevels(folder.path());
    // Game n of 99 needs 10 + n / 5 shots: 27 win 90 % of them and 28 win 95 %, which lies nearer the 93 % intended.
    const auto needs = [](int n) { return 10 + n / 5; };
    std::vector<Record> plenty;
    for (int n = 1; n < 100; ++n) {
        for (const PlayerKind player : {PlayerKind::Casual, PlayerKind::Skilled}) {
            // No drift is added in this test: real play needs just what the plentiful games say,
            // so the extra shot cannot come from a correction.
            plenty.push_back({{kLevel, n, player}, {.result = Result::Won, .shotsSpare = kPlentyOfShots - needs(n)}});
        }
    }
    tuneShots(levels, plenty, [&](const Levels& trial) {
        std::vector<Record> real;
        for (int n = 1; n < 100; ++n) {
            const bool won = trial.at(kLevel).shots >= needs(n);
            for (const PlayerKind player : {PlayerKind::Casual, PlayerKind::Skilled}) {
                real.push_back({{kLevel, n, player}, {.result = won ? Result::Won : Result::Lost}});
            }
        }
        return real;
    });
    // 28 is the number nearest to the intended rate, and the easy level gets one on top.
    EXPECT_EQ(levels.at(kLevel).shots, 28 + 1);
}

TEST(CurveTest, RedrawingTheChangedLevelsDrawsWhatRedrawingAllWould) {
    const TempFolder folder;
    folder.write("levels.txt",
                 "level 1: shots 9\nR G B R G B R G B R G\nlevel 2: shots 9\nR G B R G B R G B R G\n"
                 "level 3: shots 9\nR G B R G B R G B R G\n");
    Levels levels = readLevels(folder.path());
    const std::set<int> seeds{1, 2, 3, 5};
    const std::set<PlayerKind> players{PlayerKind::Skilled, PlayerKind::Casual};
    // Wins on levels 1 and 3, and on level 2 only after its change.
    const auto gamesOn = [&](const std::set<int>& numbers, bool changed) {
        std::vector<Record> records;
        for (const int level : numbers) {
            for (const int seed : seeds) {
                for (const PlayerKind player : players) {
                    // After the change, seeds 2, 3 and 5 win on level 2 and seed 1 still loses,
                    // which makes three wins in four games for each player.
                    const bool won = level != 2 || (changed && seed > 1);
                    records.push_back({{level, seed, player}, {.result = won ? Result::Won : Result::Lost}});
                }
            }
        }
        return records;
    };
    const std::string before = curvePicture(curveFigures(gamesOn({1, 2, 3}, false), levels, seeds, players));
    // Nothing is stale yet: the figures read back from the picture belong to the levels as they
    // stand.
    EXPECT_EQ(staleLevels(figuresInCurve(before), levels), std::set<int>{});

    // Altering one header is enough to make the drawn figures of that level out of date, and of
    // that level only.
    levels.at(2).shots = 10;
    EXPECT_EQ(staleLevels(figuresInCurve(before), levels), std::set<int>{2});
    // Level 2 comes from the new games, the other two from the old picture. The result must equal
    // a curve made from all games played again.
    const CurveFigures redrawn =
        merged(curveFigures(gamesOn({2}, true), levels, seeds, players), figuresInCurve(before));
    const CurveFigures whole = curveFigures(gamesOn({1, 2, 3}, true), levels, seeds, players);
    EXPECT_EQ(curvePicture(redrawn), curvePicture(whole));
    // The picture carries its figures without loss; otherwise merging with an earlier drawing
    // would slowly corrupt it.
    EXPECT_EQ(figuresInCurve(curvePicture(whole)), whole);
    EXPECT_EQ(whole.levels.at(2).byPlayer.at(PlayerKind::Casual), (LevelFigures::Wins{4, 3}));

    // Figures of other games are not mixed in.
    EXPECT_THROW(merged(curveFigures(gamesOn({2}, true), levels, {1, 2}, players), figuresInCurve(before)),
                 std::invalid_argument);
    // Neighbouring numbers join into a range, even when there are just two of them, and a lone one
    // stands by itself.
    EXPECT_EQ(listOf({1, 2, 3, 5, 7, 8}), "1-3,5,7-8");
}

} // namespace
} // namespace hexpot::autoplay
