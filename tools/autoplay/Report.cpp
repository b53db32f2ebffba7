/*
 * Turns the records of played games into CSV rows, a summary for each player, and the difficulty
 * curve. The curve lives in CurveFigures: curveFigures counts the records, merged adds levels from
 * an earlier curve, and curvePicture draws the result with the figures in a comment.
 * figuresInCurve reads that comment back, so its parsing and figuresText must change together.
 * staleLevels then compares the fingerprints kept there with the sources. Rates are divisions by a
 * number of games, so levels and spans without games have to be left out before a rate is taken.
 */
#include "autoplay/Report.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "autoplay/Tuning.h"
#include "engine/core/Log.h"

namespace hexpot::autoplay {
namespace {

// Indexed by the value of an outcome's result, so the order must be that of its enumeration.
constexpr std::array kResultNames{"won", "lost", "stuck"};

// Both ends belong to the span, so {7, 7} is level 7 alone.
struct Span {
    int first;
    int last;
};

constexpr Span kWholeGame{kFirstLevel, kLastLevel};
// Each part begins right after the one before it, so no game counts in two parts.
constexpr std::array<Span, 5> kParts{{{1, 12}, {13, 50}, {51, 100}, {101, 150}, {151, 200}}};

struct Tally {
    int games = 0;
    int wins = 0;
    // Indexed by the number of stars, from none to kMaxStars; lost games are not in it.
    std::array<int, kMaxStars + 1> winsByStars{};

    // Has a meaning only when at least one game was counted.
    double winRate() const { return static_cast<double>(wins) / games; }
};

Tally tally(const std::vector<Record>& records, PlayerKind player, Span levels) {
    Tally sum;
    for (const Record& record : records) {
        if (record.game.player == player && record.game.level >= levels.first && record.game.level <= levels.last) {
            ++sum.games;
            sum.wins += record.isWon() ? 1 : 0;
            // A lost game adds nothing, but its stars still go through the range check of `at`.
            sum.winsByStars.at(record.outcome.stars) += record.isWon() ? 1 : 0;
        }
    }
    return sum;
}

std::string summaryOf(const std::vector<Record>& records, PlayerKind player) {
    const Tally all = tally(records, player, kWholeGame);
    std::string text(nameOf(player));
    text += formatted(" won %d of %d games (%.1f %%)\n  by levels:", all.wins, all.games, 100 * all.winRate());
    for (const Span part : kParts) {
        if (const Tally sum = tally(records, player, part); sum.games > 0) {
            text += formatted("  %d-%d %.1f %%", part.first, part.last, 100 * sum.winRate());
        }
    }
    text += "\n  wins by stars:";
    for (int stars = 0; stars <= kMaxStars; ++stars) {
        // The divisor is at least 1, so a player without wins gets 0 % everywhere instead of a
        // division by zero.
        text += formatted("  %d: %.1f %%", stars, 100.0 * all.winsByStars.at(stars) / std::max(all.wins, 1));
    }
    int neverWon = 0;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        const Tally sum = tally(records, player, {level, level});
        // A level without games is unknown rather than never won, so it does not count.
        neverWon += sum.games > 0 && sum.wins == 0 ? 1 : 0;
    }
    return text + formatted("\n  levels never won: %d\n", neverWon);
}

// The picture, in its own pixels.
constexpr int kLeft = 60;
constexpr int kTop = 60;
constexpr int kLevelWidth = 5;
constexpr int kPlotHeight = 300;
constexpr int kPlotWidth = kLevelWidth * kLastLevel;
// The distance between the names above the plot: places 0, 1 and 2 begin at 60, 310 and 560.
constexpr int kLegendPitch = 250;
/// A player's line is the mean of a level and this many on each side.
constexpr int kSmoothing = 2;

int xOf(int level) {
    return kLeft + kLevelWidth * level;
}

// In SVG, y grows downwards, so the rate is turned over: 1 lies at 60, 0.5 at 210 and 0 at 360.
double yOf(double rate) {
    return kTop + kPlotHeight * (1 - rate);
}

std::string grid() {
    std::string svg;
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = yOf(percent / 100.0);
        // The label ends 8 pixels left of the plot, and sits 4 lower than its line so that the
        // text looks centred on it.
        svg += formatted("<path d='M%d %gh%d' stroke='#ddd'/><text x='%d' y='%g' text-anchor='end'>%d %%</text>\n",
                         kLeft, y, kPlotWidth, kLeft - 8, y + 4, percent);
    }
    for (const int gate : kGateLevels) {
        svg += formatted("<path d='M%d %dv%d' stroke='#ddd'/><text x='%d' y='%g' text-anchor='middle'>%d</text>\n",
                         xOf(gate), kTop, kPlotHeight, xOf(gate), yOf(0) + 18, gate);
    }
    return svg + formatted("<text x='%d' y='%g' text-anchor='middle'>level, with a line at each gate</text>\n",
                           xOf(kLastLevel / 2), yOf(0) + 40);
}

// The place only moves the name in the legend; the line itself follows the points, a list of "x,y
// " pairs in pixels.
std::string series(int place, const std::string& name, const char* colour, const std::string& points) {
    return formatted(
        "<polyline fill='none' stroke='%s' stroke-width='2' stroke-linejoin='round' points='%s'/>\n"
        "<text x='%d' y='%d' fill='%s' font-weight='bold'>%s</text>\n",
        colour, points.c_str(), kLeft + place * kLegendPitch, kTop - 16, colour, name.c_str());
}

std::string intendedSeries() {
    std::string points;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        points += formatted("%d,%.0f ", xOf(level), yOf(intendedWinRate(level)));
    }
    // Place 2 comes after the skilled and casual players, whose own values give them places 0 and
    // 1.
    return series(2, "intended for the casual player", "#aaa", points);
}

// Levels without figures are skipped, so a span may have gaps or reach past either end of the
// game. The result has zero games when the player played none of it.
LevelFigures::Wins winsOf(const CurveFigures& figures, PlayerKind player, Span levels) {
    LevelFigures::Wins sum;
    for (auto level = figures.levels.lower_bound(levels.first);
         level != figures.levels.end() && level->first <= levels.last; ++level) {
        if (const auto own = level->second.byPlayer.find(player); own != level->second.byPlayer.end()) {
            sum.games += own->second.games;
            sum.wins += own->second.wins;
        }
    }
    return sum;
}

// The games must not be zero; callers test that first.
double rateOf(LevelFigures::Wins wins) {
    return static_cast<double>(wins.wins) / wins.games;
}

std::string playerSeries(const CurveFigures& figures, PlayerKind player, const char* colour) {
    std::string dots;
    std::string points;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        if (const LevelFigures::Wins own = winsOf(figures, player, {level, level}); own.games > 0) {
            // Sums games and wins before dividing, so a level with more games weighs more. Level 7
            // takes levels 5 to 9, while level 1 asks for -1 to 3 and gets 1 to 3. The level's own
            // games are among them, so the divisor is not zero.
            const LevelFigures::Wins around = winsOf(figures, player, {level - kSmoothing, level + kSmoothing});
            dots += formatted("<circle cx='%d' cy='%.0f' r='2'/>", xOf(level), yOf(rateOf(own)));
            points += formatted("%d,%.0f ", xOf(level), yOf(rateOf(around)));
        }
    }
    const std::string name =
        std::string(nameOf(player)) + formatted(" player, %d games", winsOf(figures, player, kWholeGame).games);
    // The player's value doubles as its place in the legend. Random would get place 2, which the
    // intended line uses.
    return formatted("<g fill='%s' opacity='0.45'>%s</g>\n", colour, dots.c_str()) +
           series(static_cast<int>(player), name, colour, points);
}

// The figures, in a comment of the picture: a line that names the games, then a line for each level with its
// fingerprint, and the games and wins of each player.
//   games seeds 1001-1100, players skilled casual
//   level 7 0123456789abcdef skilled 100 99 casual 100 92
constexpr std::string_view kFiguresMark = "<!-- the figures that the curve is drawn from\n";
// Closes the XML comment as well as the figures, so the figures themselves must not contain it.
constexpr std::string_view kFiguresEnd = "-->";

// The maps are sorted, so equal figures give equal text. A player without games on a level is left
// out of its line.
std::string figuresText(const CurveFigures& figures) {
    std::string text(kFiguresMark);
    text += "games " + figures.games + '\n';
    for (const auto& [number, level] : figures.levels) {
        text += formatted("level %d %s", number, level.fingerprint.c_str());
        for (const auto& [player, wins] : level.byPlayer) {
            text += formatted(" %s %d %d", std::string(nameOf(player)).c_str(), wins.games, wins.wins);
        }
        text += '\n';
    }
    return text + std::string(kFiguresEnd) + '\n';
}

} // namespace

// The fields must stay in the order of kCsvHeading. The row comes without a line break.
std::string csvRow(const Record& record) {
    const auto& [game, outcome] = record;
    return formatted("%d,%d,%s,%s,%d,%d,%d,%d", game.level, game.seed, std::string(nameOf(game.player)).c_str(),
                     kResultNames.at(static_cast<std::size_t>(outcome.result)), outcome.shotsLeft, outcome.score,
                     outcome.stars, outcome.frames);
}

std::string summary(const std::vector<Record>& records) {
    // A set, so each player is summed up once, in the order of the enumeration and not of the
    // records.
    std::set<PlayerKind> players;
    for (const Record& record : records) {
        players.insert(record.game.player);
    }
    std::string text;
    for (const PlayerKind player : players) {
        text += summaryOf(records, player);
    }
    return text;
}

// Joins runs of neighbouring numbers. For 1, 2, 3 and 39, `last` walks from 1 to 3 and gives
// "1-3", then the next run starts at 39 and gives ",39". An empty set gives an empty text.
std::string listOf(const std::set<int>& numbers) {
    std::string text;
    for (auto first = numbers.begin(); first != numbers.end();) {
        auto last = first;
        while (std::next(last) != numbers.end() && *std::next(last) == *last + 1) {
            ++last;
        }
        text +=
            (text.empty() ? "" : ",") + (first == last ? std::to_string(*first) : formatted("%d-%d", *first, *last));
        first = std::next(last);
    }
    return text;
}

CurveFigures curveFigures(const std::vector<Record>& records, const Levels& sources, const std::set<int>& seeds,
                          const std::set<PlayerKind>& players) {
    // Built from the seeds and players passed in, not from the records. Sets are sorted, so the
    // same choice gives the same text, which merged relies on when it compares.
    CurveFigures figures{"seeds " + listOf(seeds) + ", players", {}};
    for (const PlayerKind player : players) {
        figures.games += ' ' + std::string(nameOf(player));
    }
    for (const Record& record : records) {
        LevelFigures& level = figures.levels[record.game.level];
        // Throws when the sources lack the level, since a level without a fingerprint could not be
        // checked later.
        level.fingerprint = fingerprintOf(sources.at(record.game.level));
        LevelFigures::Wins& wins = level.byPlayer[record.game.player];
        ++wins.games;
        wins.wins += record.isWon() ? 1 : 0;
    }
    return figures;
}

CurveFigures merged(CurveFigures measured, const CurveFigures& kept) {
    // With every level measured, nothing is needed from `kept`, so it may be of other games. This
    // is the way to move a curve to new seeds or players.
    if (measured.levels.size() == kLastLevel) {
        return measured;
    }
    // Compared as text. A picture without figures gives an empty text here, so a first curve has
    // to hold all levels.
    if (kept.games != measured.games) {
        throw std::invalid_argument(
            formatted("the curve was drawn from games on %s, not %s: play all levels, or play those",
                      kept.games.c_str(), measured.games.c_str()));
    }
    // Insert does not replace what is there: with level 7 in both and level 8 only in `kept`, 7
    // stays as measured and 8 is added. Kept levels bring their old fingerprints, so staleLevels
    // can still find them out of date.
    measured.levels.insert(kept.levels.begin(), kept.levels.end());
    return measured;
}

// Goes through the sources, so a level that only the figures know is not reported.
std::set<int> staleLevels(const CurveFigures& figures, const Levels& sources) {
    std::set<int> stale;
    for (const auto& [number, level] : sources) {
        const auto drawn = figures.levels.find(number);
        if (drawn == figures.levels.end() || drawn->second.fingerprint != fingerprintOf(level)) {
            stale.insert(number);
        }
    }
    return stale;
}

CurveFigures figuresInCurve(const std::string& picture) {
    const std::size_t start = picture.find(kFiguresMark);
    if (start == std::string::npos) {
        return {};
    }
    // The mark includes its line break, so the text from here begins with the line of games.
    const std::size_t from = start + kFiguresMark.size();
    // Ends just before the closing mark, after the last line break, so the loop below meets no
    // empty line, which it would reject.
    std::istringstream lines(picture.substr(from, picture.find(kFiguresEnd, from) - from));
    CurveFigures figures;
    std::string line;
    std::getline(lines, line);
    constexpr std::string_view kGames = "games ";
    if (!line.starts_with(kGames)) {
        throw std::runtime_error("a difficulty curve without the games that it was drawn from");
    }
    figures.games = line.substr(kGames.size());
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        int number = 0;
        LevelFigures level;
        if (!(words >> word >> number >> level.fingerprint) || word != "level") {
            throw std::runtime_error("a difficulty curve with the figures \"" + line + '"');
        }
        LevelFigures::Wins wins;
        // Reads a name, games and wins at a time until the line runs out: "skilled 100 99 casual
        // 100 92" gives two rounds.
        while (words >> word >> wins.games >> wins.wins) {
            const auto* name = std::ranges::find(kPlayerNames, word);
            if (name == kPlayerNames.end()) {
                throw std::runtime_error("a difficulty curve with the figures \"" + line + '"');
            }
            // The place of a name in kPlayerNames is the player's value, the reverse of nameOf.
            level.byPlayer[static_cast<PlayerKind>(name - kPlayerNames.begin())] = wins;
        }
        figures.levels[number] = level;
    }
    return figures;
}

std::string curveSummary(const CurveFigures& figures) {
    std::string text;
    // Only the two players that the curve draws; figures of the random player are passed over.
    for (const PlayerKind player : {PlayerKind::Skilled, PlayerKind::Casual}) {
        if (const LevelFigures::Wins all = winsOf(figures, player, kWholeGame); all.games > 0) {
            text += formatted("  %s %.1f %%, by levels:", std::string(nameOf(player)).c_str(), 100 * rateOf(all));
        }
        for (const Span part : kParts) {
            if (const LevelFigures::Wins sum = winsOf(figures, player, part); sum.games > 0) {
                text += formatted("  %d-%d %.1f %%", part.first, part.last, 100 * rateOf(sum));
            }
        }
        text += '\n';
    }
    std::string astray;
    for (const auto& [number, level] : figures.levels) {
        const LevelFigures::Wins casual = winsOf(figures, PlayerKind::Casual, {number, number});
        if (casual.games == 0) {
            continue;
        }
        const double rate = rateOf(casual);
        const double intended = intendedWinRate(number);
        // A level is listed when it strays too far either way, when it is won too rarely whatever
        // the plan, or when it is one of the last levels and harder than planned by however
        // little. There, 49 wins in 100 games against a plan of 50 % are listed as "49 % for 50".
        if (std::abs(rate - intended) > kMostAstray || rate < kLeastWinRate ||
            (number >= kFirstOfFinale && rate < intended)) {
            astray += formatted("  %d: %.0f %% for %.0f", number, 100 * rate, 100 * intended);
        }
    }
    return text + "  casual off its plan:" + (astray.empty() ? "  none" : astray) + '\n';
}

// SVG paints in the order of its elements, so the white background comes first, then the grid, and
// the players' lines last, on top. The figures stand in front as a comment, which is not drawn.
std::string curvePicture(const CurveFigures& figures) {
    return formatted(
               "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' font-family='sans-serif' "
               "font-size='13' fill='#444'>\n",
               kPlotWidth + 2 * kLeft, kPlotHeight + 2 * kTop) +
           figuresText(figures) +
           formatted(
               "<rect width='100%%' height='100%%' fill='#fff'/>\n"
               "<text x='%d' y='22' font-size='16'>Games won: a dot for each level, and a line through the "
               "mean of %d</text>\n",
               kLeft, 2 * kSmoothing + 1) +
           grid() + intendedSeries() + playerSeries(figures, PlayerKind::Skilled, "#2a6fc9") +
           playerSeries(figures, PlayerKind::Casual, "#d9631a") + "</svg>\n";
}

} // namespace hexpot::autoplay
