#include "autoplay/Tuning.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>

#include "engine/core/Log.h"

namespace hexpot::autoplay {
namespace {

// The casual player's wins. Each chapter begins easy, and then falls from a crest to a trough that both sink as the
// game goes on. A ripple keeps hard levels from following each other.
constexpr double kEasyRate = 0.93;
constexpr double kFirstCrest = 0.88;
constexpr double kLastCrest = 0.56;
constexpr double kChapterFall = 0.25;
constexpr std::array kRipple{0.05, -0.02, 0.02, -0.05};
/// No level is made so tight that the skilled player wins less often.
constexpr double kSkilledRate = 0.8;
/// On top of what an easy level was measured to need, for the bad luck that a few dozen games do not show.
constexpr int kEasyMargin = 1;
/// The last levels are tuned for this much more than their share: the middle of what they may be, no harder than
/// planned and at most `kMostAstray` easier, so that the luck of other seeds than the tuning's keeps them within it.
constexpr double kFinaleMargin = kMostAstray / 2;

// As written in a level's header.
constexpr int kFewestShots = 17;
constexpr int kMostShots = 65;
/// A level that the skilled player typically wins in fewer shots is over before it has begun.
constexpr int kShortestGame = 5;

/// The first star costs this share of the weakest win measured: the lowest score with which a game reached its goal,
/// before the bonus shots, as if it had been won on the last ball. A player who pops less on the way scores less.
constexpr double kFirstStarShare = 0.6;
/// Up to `kLastLevelThatStarsEveryWin` any win must earn one; sixteen games a player cannot show every way to win, so
/// the first star asks less there.
constexpr double kFirstLevelsStarShare = 0.25;
/// Of the skilled player's wins.
constexpr double kThreeStarRate = 0.35;

/// The levels after the first gate that bring in a mode or a special cell.
constexpr std::array kLessons{17, 19, 21, 23, 26, 28, 30, 32, 34};

bool isEasy(int level) {
    return level < kGateLevels.front() || std::ranges::count(kGateLevels, level) > 0 ||
           std::ranges::count(kLessons, level) > 0;
}

/// The value that this share of a list, which must not be empty, does not exceed.
double quantile(std::vector<int> values, double share) {
    std::ranges::sort(values);
    const auto last = static_cast<double>(values.size() - 1);
    const double place = std::clamp(share * (last + 2) - 1, 0.0, last);
    return std::lerp(values[static_cast<std::size_t>(place)], values[static_cast<std::size_t>(std::ceil(place))],
                     place - std::floor(place));
}

/// One figure from each game of a player on a level.
template <class Figure>
std::vector<int> measure(const std::vector<Record>& records, int level, PlayerKind player, Figure figure) {
    std::vector<int> values;
    for (const Record& record : records) {
        if (record.game.level == level && record.game.player == player) {
            values.push_back(figure(record));
        }
    }
    return values;
}

int shotsNeeded(const Record& record) {
    return record.isWon() ? kPlentyOfShots - record.outcome.shotsSpare : kPlentyOfShots + 1;
}

int shotsFired(const Record& record) {
    return record.outcome.shotsFired;
}

std::vector<int> winningScores(const std::vector<Record>& records, int level, PlayerKind player,
                               int Outcome::*score = &Outcome::score) {
    std::vector<int> scores = measure(records, level, player,
                                      [&](const Record& record) { return record.isWon() ? record.outcome.*score : 0; });
    std::erase(scores, 0);
    return scores;
}

int roundScore(double score) {
    const int step = score < 20'000 ? 500 : 1000;
    return std::max(1, static_cast<int>(std::lround(score / step))) * step;
}

/// The casual player's share of wins that the shots are chosen for.
double targetOf(int level) {
    return intendedWinRate(level) + (level >= kFirstOfFinale ? kFinaleMargin : 0);
}

int marginOf(int level) {
    return isEasy(level) ? kEasyMargin : 0;
}

/// Real play settles it within this many rounds, which a level whose wins leap about with its shots may not.
constexpr int kMostRounds = 6;

/// A level's shots, found by playing it for real: from the first guess down while the casual player wins at least
/// the share intended and the skilled one enough, or up while not, until two neighbouring numbers lie either side.
class ShotSearch {
public:
    ShotSearch(int level, int guess, double typicalGame) : m_level(level), m_next(guess), m_typicalGame(typicalGame) {}

    /// The shots to play next, before the margin of an easy level; none once they are found.
    std::optional<int> next() const { return m_next; }

    /// From games that were played with `next()` shots.
    void learn(const std::vector<Record>& records) {
        const int shots = m_next.value();
        m_tried[shots] = {rateOf(records, PlayerKind::Casual), rateOf(records, PlayerKind::Skilled)};
        const bool enough = isEnough(shots);
        const int further = enough ? shots - 1 : shots + 1;
        const bool bracketed = m_tried.contains(further) && isEnough(further) != enough;
        m_next = bracketed || further < kFewestShots || further > kMostShots ? std::nullopt : std::optional(further);
    }

    /// Of the numbers tried: the fewest that is enough, or its neighbour below where that lies nearer the share
    /// and still lets the skilled player win; the most tried where none is enough.
    int found() const {
        const auto enough = std::ranges::find_if(m_tried, [&](const auto& tried) { return isEnough(tried.first); });
        if (enough == m_tried.end()) {
            return m_tried.rbegin()->first;
        }
        const auto below = m_tried.find(enough->first - 1);
        if (below == m_tried.end() || below->second.skilled < kSkilledRate ||
            std::abs(below->second.casual - targetOf(m_level)) >= std::abs(enough->second.casual - targetOf(m_level))) {
            return enough->first;
        }
        return below->first;
    }

    std::string describe() const {
        std::string text = formatted("level %3d: played for %.0f %%:", m_level, 100 * targetOf(m_level));
        for (const auto& [shots, rates] : m_tried) {
            text += formatted(" %d %.0f/%.0f %%", shots, 100 * rates.casual, 100 * rates.skilled);
        }
        return text;
    }

    const char* remark() const {
        const int shots = found();
        if (shots >= kMostShots && !isEnough(shots)) {
            return ": a slog";
        }
        if (m_typicalGame < kShortestGame) {
            return ": too short";
        }
        return shots <= kFewestShots && !isEasy(m_level) && m_tried.contains(shots) && isEnough(shots) ? ": too easy"
                                                                                                       : "";
    }

private:
    struct Rates {
        double casual = 0;
        double skilled = 0;
    };

    double rateOf(const std::vector<Record>& records, PlayerKind player) const {
        const std::vector<int> wins =
            measure(records, m_level, player, [](const Record& record) { return record.isWon() ? 1 : 0; });
        if (wins.empty()) {
            throw std::runtime_error(formatted("level %d was not played", m_level));
        }
        return static_cast<double>(std::ranges::count(wins, 1)) / static_cast<double>(wins.size());
    }

    bool isEnough(int shots) const {
        const Rates& rates = m_tried.at(shots);
        return rates.casual >= targetOf(m_level) && rates.skilled >= kSkilledRate;
    }

    int m_level;
    std::optional<int> m_next;
    double m_typicalGame;
    std::map<int, Rates> m_tried;
};

} // namespace

double intendedWinRate(int level) {
    if (isEasy(level)) {
        return kEasyRate;
    }
    const auto nextGate = std::ranges::upper_bound(kGateLevels, level);
    const int first = *(nextGate - 1) + 1;
    const int last = nextGate == kGateLevels.end() ? kLastLevel : *nextGate - 1;
    const double progress =
        static_cast<double>(first - kGateLevels.front()) / (kGateLevels.back() - kGateLevels.front());
    const double fall = kChapterFall * (level - first) / (last - first);
    const double ripple = kRipple.at(static_cast<std::size_t>(level - first) % kRipple.size());
    return std::min(kEasyRate, std::lerp(kFirstCrest, kLastCrest, progress) - fall + ripple);
}

void tuneShots(Levels& levels, const std::vector<Record>& plenty, const RealPlay& play) {
    std::map<int, ShotSearch> searches;
    for (const auto& [number, level] : levels) {
        const double casual = quantile(measure(plenty, number, PlayerKind::Casual, shotsNeeded), targetOf(number));
        const double skilled = quantile(measure(plenty, number, PlayerKind::Skilled, shotsNeeded), kSkilledRate);
        const double typicalGame = quantile(measure(plenty, number, PlayerKind::Skilled, shotsFired), 0.5);
        const int guess =
            std::clamp(static_cast<int>(std::lround(std::max(casual, skilled))), kFewestShots, kMostShots);
        searches.emplace(number, ShotSearch{number, guess, typicalGame});
        std::cerr << formatted("level %3d: with plenty, casual needs %4.1f, skilled %4.1f and typically fires %4.1f\n",
                               number, casual, skilled, typicalGame);
    }
    for (int round = 0; round < kMostRounds; ++round) {
        Levels trial;
        for (const auto& [number, search] : searches) {
            if (const std::optional<int> shots = search.next()) {
                trial.emplace(number, levels.at(number)).first->second.shots = shots.value();
            }
        }
        if (trial.empty()) {
            break;
        }
        const std::vector<Record> records = play(trial);
        for (const auto& [number, level] : trial) {
            searches.at(number).learn(records);
        }
    }
    for (auto& [number, level] : levels) {
        const ShotSearch& search = searches.at(number);
        level.shots = search.found() + marginOf(number);
        std::cerr << search.describe() << formatted("; shots %d%s\n", level.shots, search.remark());
    }
}

void tuneStars(Levels& levels, const std::vector<Record>& records) {
    for (auto& [number, level] : levels) {
        const std::vector<int> skilled = winningScores(records, number, PlayerKind::Skilled);
        if (skilled.empty()) {
            throw std::runtime_error(formatted("the skilled player never won level %d", number));
        }
        std::vector<int> atGoal = winningScores(records, number, PlayerKind::Casual, &Outcome::scoreAtGoal);
        std::ranges::copy(winningScores(records, number, PlayerKind::Skilled, &Outcome::scoreAtGoal),
                          std::back_inserter(atGoal));
        const int weakest = std::ranges::min(atGoal.empty() ? skilled : atGoal);
        const double three = quantile(skilled, 1 - kThreeStarRate);
        const double share = number <= kLastLevelThatStarsEveryWin ? kFirstLevelsStarShare : kFirstStarShare;
        const double one = std::min(share * weakest, three / 4);
        level.stars = {roundScore(one), roundScore((one + three) / 2), roundScore(three)};
        std::cerr << formatted("level %3d: the weakest win had %d at its goal; stars %d %d %d\n", number, weakest,
                               level.stars[0], level.stars[1], level.stars[2]);
    }
}

} // namespace hexpot::autoplay
