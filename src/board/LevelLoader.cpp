/*
 * Turns the level table held by the player data into a NormalDATA, that is the rules from its
 * header and its list of balls. levelDefect judges the records first, and both readers go on only
 * when it finds nothing; otherwise they return a default NormalDATA without balls. GetWrittenData
 * gives the rows as they are written, while GetGameData shifts, recolours and shuffles them and
 * adjusts goal and shots. GetGameData also stores the row parity, the colour count and the mode in
 * the player data, where the board's geometry looks up parity and mode, so it has to run before
 * cells are placed.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "board/AlgorithmFunc.h"
#include "data/BubbleDataMgr.h"
#include "engine/core/Log.h"
#include "services/Random.h"

namespace hexpot {
namespace {

enum HeaderColumn : std::size_t { Mode, Shots, Colours, Goal, Star1, Star2, Star3, ColumnOffset, RowOffset };
enum BallColumn : std::size_t { Type, Column, Row, Attribute };

/// The launcher and its two previews.
constexpr int kLeastShots = 3;
/// No shot count, goal, offset, column or row comes near this, and sums of such numbers cannot overflow.
constexpr int kLargestNumber = 1000;
/// Their tutorials and lessons rely on where each colour stands.
constexpr std::array kUnshuffledLevels{1, 2, 11, 20, 34};
// After the easy levels, a level with shots to spare loses some.
constexpr int kLastEasyLevel = 26;
constexpr int kMostShotsKept = 13;
constexpr int kShotsTaken = 5;

/// The header line is the table's key line, so any record carries it.
NormalDATA readHeader(const CsvRecord& record) {
    // The header's numbers are the first half of each pair, the key, not the value. A column past
    // the end of the record counts as 0, as does text that atoi cannot read.
    const auto value = [&record](HeaderColumn column) {
        return column < record.size() ? std::atoi(record[column].first.c_str()) : 0;
    };
    return {static_cast<LevelMode>(value(Mode)),
            value(Shots),
            value(Colours),
            value(Goal),
            value(Star1),
            value(Star2),
            value(Star3),
            value(ColumnOffset),
            value(RowOffset),
            {}};
}

BallProperty readBall(const CsvRecord& record, const NormalDATA& level) {
    BallProperty ball(static_cast<BallType>(intAt(record, Type)), static_cast<BallAttribute>(intAt(record, Attribute)),
                      intAt(record, Column), intAt(record, Row));
    // With offsets of 5 and 4, a ball written at column 7, row 4 lands on (2, 0).
    if (level.m_col_offset > 0) {
        ball.m_col -= level.m_col_offset;
        ball.m_row -= level.m_row_offset;
    }
    // These two types stand for a colour still to be drawn, and their creature lives on as the
    // attribute, whatever attribute the file gave. The attribute has to be set first, because the
    // next line replaces the type that it is derived from.
    if (ball.m_type == BallType::BatColour || ball.m_type == BallType::SeaHorseColour) {
        ball.m_attr = ball.m_type == BallType::BatColour ? BallAttribute::Bat : BallAttribute::SeaHorse;
        ball.m_type = randomColour(level.m_colours);
    }
    return ball;
}

// Both bounds themselves pass. Two comparisons are used because the absolute value of the smallest
// int would overflow.
bool isAbsurd(int number) {
    return number < -kLargestNumber || number > kLargestNumber;
}

bool hasAbsurdPlace(const CsvRecord& ball) {
    return isAbsurd(intAt(ball, Column)) || isAbsurd(intAt(ball, Row));
}

/// The colours keep their counts and change places.
void shuffleColours(std::vector<BallProperty>& balls) {
    // Both passes apply the same test to the same balls, so `next` reaches the end just as the
    // last coloured ball is served. Other types stay put: Red, Bomb, Blue can become Blue, Bomb,
    // Red.
    std::vector<BallType> colours;
    for (const BallProperty& ball : balls) {
        if (isColour(ball.m_type)) {
            colours.push_back(ball.m_type);
        }
    }
    shuffle(colours);
    auto next = colours.begin();
    for (BallProperty& ball : balls) {
        if (isColour(ball.m_type)) {
            ball.m_type = *next++;
        }
    }
}

} // namespace

// Returns the first defect it meets, worded to follow "cannot be played:", or nothing for a
// playable level. The empty check has to come first, since front() needs a record.
std::optional<std::string> AlgorithmFunc::levelDefect() {
    const CsvRecordList& records = playerData().getm_propslist();
    if (records.empty()) {
        return "it is missing or has no header";
    }
    const NormalDATA header = readHeader(records.front());
    if (header.m_mode < LevelMode::Classic || header.m_mode > LevelMode::Hit) {
        return formatted("its mode %d is unknown", static_cast<int>(header.m_mode));
    }
    if (header.m_shots < kLeastShots) {
        return formatted("it has %d shots, and needs at least %d", header.m_shots, kLeastShots);
    }
    if (header.m_colours < 1 || header.m_colours > kColourCount) {
        return formatted("it has %d colours, and needs 1 to %d", header.m_colours, kColourCount);
    }
    if (header.m_star3 < 1) {
        return "it has no score for the third star";
    }
    if (std::ranges::any_of(std::array{header.m_shots, header.m_goal, header.m_col_offset, header.m_row_offset},
                            isAbsurd) ||
        std::ranges::any_of(records, hasAbsurdPlace)) {
        return formatted("it has a count or a place beyond %d", kLargestNumber);
    }
    return std::nullopt;
}

bool AlgorithmFunc::checkLevelPlayable(int level) {
    const std::optional<std::string> defect = levelDefect();
    if (defect) {
        logBadContent("LevelData/Level_%03d.csv cannot be played: %s", level, defect->c_str());
    }
    return !defect;
}

// Draws no colours, applies no offsets and leaves the player data alone; a defective table is not
// logged here.
NormalDATA AlgorithmFunc::GetWrittenData() {
    if (levelDefect()) {
        return {};
    }
    const CsvRecordList& records = playerData().getm_propslist();
    NormalDATA data = readHeader(records.front());
    for (const CsvRecord& record : std::span(records).subspan(1)) {
        data.m_balls.emplace_back(static_cast<BallType>(intAt(record, Type)),
                                  static_cast<BallAttribute>(intAt(record, Attribute)), intAt(record, Column),
                                  intAt(record, Row));
    }
    return data;
}

NormalDATA AlgorithmFunc::GetGameData(int level) {
    if (!checkLevelPlayable(level)) {
        return {};
    }
    BubbleDataMgr& player = playerData();
    const CsvRecordList& records = player.getm_propslist();
    NormalDATA data = readHeader(records.front());
    // The first record is the title line of the ball columns.
    for (const CsvRecord& record : std::span(records).subspan(1)) {
        data.m_balls.push_back(readBall(record, data));
    }
    // This comes after every ball is read, so the colours that readBall drew at random take part
    // in the shuffle.
    if (std::ranges::count(kUnshuffledLevels, level) == 0) {
        shuffleColours(data.m_balls);
    }
    if (data.m_mode == LevelMode::Wheel) {
        data.m_goal = 1;
    }
    // Level 27 with 20 shots starts with 15, and with 13 it keeps them all. At least 9 remain, so
    // the cut cannot go below kLeastShots.
    if (level > kLastEasyLevel && data.m_shots > kMostShotsKept) {
        data.m_shots -= kShotsTaken;
    }

    // An odd row offset swaps which rows are long. With an offset of 3 the file's row 4 becomes
    // row 1, and the 0 stored here makes the odd rows the long ones.
    player.setbubbleposPY(data.m_row_offset % 2 == 0 ? 1 : 0);
    player.m_colorCount = data.m_colours;
    player.m_levelMode = data.m_mode;
    return data;
}

} // namespace hexpot
