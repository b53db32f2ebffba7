#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Game.h"
#include "autoplay/LevelSources.h"

// What the autoplayer makes of the games that it has played.
namespace hexpot::autoplay {

constexpr const char* kCsvHeading = "level,seed,player,result,shots_left,score,stars,frames";

std::string csvRow(const Record& record);
/// A few lines for each player: its wins in each part of the game, and its stars.
std::string summary(const std::vector<Record>& records);
/// "1-12,39", as `--levels` and `--seeds` read it.
std::string listOf(const std::set<int>& numbers);

/// What the difficulty curve shows of one level, and the fingerprint of the level that was played.
struct LevelFigures {
    std::string fingerprint;
    struct Wins {
        int games = 0;
        int wins = 0;

        bool operator==(const Wins&) const = default;
    };
    std::map<PlayerKind, Wins> byPlayer;

    bool operator==(const LevelFigures&) const = default;
};

/// The figures of a difficulty curve. A game's row depends on nothing but its level, seed and player, so figures on
/// the same seeds and players may be measured a few levels at a time and merged.
struct CurveFigures {
    /// The seeds and players of every level's games, such as "seeds 1001-1100, players skilled casual".
    std::string games;
    std::map<int, LevelFigures> levels;

    bool operator==(const CurveFigures&) const = default;
};

/// Of the levels played, which must all be among the sources.
CurveFigures curveFigures(const std::vector<Record>& records, const Levels& sources, const std::set<int>& seeds,
                          const std::set<PlayerKind>& players);
/// Takes the levels that `measured` lacks from `kept`. Throws when `kept` is of other games, unless `measured` holds
/// every level.
CurveFigures merged(CurveFigures measured, const CurveFigures& kept);
/// The levels whose fingerprint in the figures is not that of their source, or which have no figures.
std::set<int> staleLevels(const CurveFigures& figures, const Levels& sources);

/// The difficulty curve as an SVG picture: the wins on each level, against those intended. The picture holds its
/// figures, so that `figuresInCurve` reads them back.
std::string curvePicture(const CurveFigures& figures);
/// Each player's wins in each part of the game.
std::string curveSummary(const CurveFigures& figures);
/// None, when the picture holds none.
CurveFigures figuresInCurve(const std::string& picture);

} // namespace hexpot::autoplay
