/*
 * Reads levels drawn as rows of characters. The text is first cut into lines without comments or
 * blanks, then split at the headers; each level takes its header, the origin of its drawing, its
 * rows, and last the defaults that depend on them. Text that does not fit is reported with its
 * line in the source. Blank lines vanish before the rows are counted, so an empty row has to be
 * drawn with dots.
 */
#include "notation/Parse.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>

namespace notation {
namespace {

constexpr char kEmpty = '.';
constexpr char kComment = '#';
constexpr int kLeastDefaultColours = 3;
constexpr int kDefaultClassicGoal = 6;

// The dot is absent because it makes no cell; the row reader checks for it separately. The letter
// for the anchor is also searched for by itself to find a wheel's origin, so the two must agree.
const std::map<char, Kind> kKinds{
    {'B', Kind::Blue},     {'G', Kind::Green},     {'R', Kind::Red},      {'Y', Kind::Yellow},    {'V', Kind::Violet},
    {'~', Kind::Cloud},    {'^', Kind::Bat},       {'S', Kind::SeaHorse}, {'!', Kind::Lightning}, {'*', Kind::Bomb},
    {'+', Kind::AddThree}, {'@', Kind::BlackHole}, {'X', Kind::Black},    {'M', Kind::Monster},   {'Z', Kind::Zombie},
    {'%', Kind::Gear},     {'A', Kind::Animal},    {'F', Kind::Boss},     {'O', Kind::Anchor},
};

// The number is the line's place in the source, which its index in the list no longer tells once
// blank lines are dropped.
struct Line {
    std::string text;
    int number;

    // Lines that hold nothing but spaces are filtered out beforehand, so there is a character to
    // find. Without one, the substr below would throw.
    std::size_t margin() const { return text.find_first_not_of(' '); }
    // No cell is written as a small "l", so a row of a drawing cannot pass for a header.
    bool isHeader() const { return text.substr(margin()).starts_with("level"); }
};

/// The lines that hold more than a comment.
std::vector<Line> linesOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<Line> lines;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        // Cutting at the carriage return as well makes files with Windows line ends read the same.
        // Where neither character occurs, the whole line stays.
        line = line.substr(0, line.find_first_of({kComment, '\r'}));
        if (line.find_first_not_of(' ') != line.npos) {
            lines.push_back({line, number});
        }
    }
    return lines;
}

std::optional<Mode> modeCalled(std::string_view word) {
    // Comparing with nameOf keeps the words for the modes in one place.
    for (const Mode mode : {Mode::Classic, Mode::Save, Mode::Wheel, Mode::Hit}) {
        if (nameOf(mode) == word) {
            return mode;
        }
    }
    return std::nullopt;
}

/// Returns the words that the header gave numbers for.
std::set<std::string> readHeader(Line header, Level& level) {
    // Each word leads to the numbers it sets, right inside the level, so reading a value stores it
    // at once. "stars" covers three numbers, the others one.
    const std::map<std::string, std::span<int>> fields{{"level", {&level.number, 1}},
                                                       {"shots", {&level.shots, 1}},
                                                       {"colours", {&level.colours, 1}},
                                                       {"goal", {&level.goal, 1}},
                                                       {"stars", level.stars}};
    // Commas and colons are mere decoration: "level 7: save, shots 30" is read as level 7, the
    // mode "save" and 30 shots.
    std::ranges::replace_if(
        header.text, [](char character) { return character == ',' || character == ':'; }, ' ');
    std::istringstream words(header.text);
    std::set<std::string> given;
    std::optional<std::string> modeWord;
    for (std::string word; words >> word;) {
        // Modes are tried first because they stand alone, while every other word must be followed
        // by its numbers.
        if (const std::optional<Mode> mode = modeCalled(word)) {
            // Else the last of two would hold, and the other be dropped without a word.
            if (modeWord) {
                throw LevelError(header.number,
                                 "the header names a mode twice: \"" + *modeWord + "\" and \"" + word + '"');
            }
            modeWord = word;
            level.mode = *mode;
            continue;
        }
        const auto field = fields.find(word);
        if (field == fields.end()) {
            throw LevelError(header.number, "unknown word \"" + word + "\" in the header");
        }
        if (given.contains(word)) {
            throw LevelError(header.number, '"' + word + "\" is given twice in the header");
        }
        // "stars 1000 2000" with nothing after it fails at the third number, and so does a word
        // standing where a number is due.
        for (int& value : field->second) {
            if (!(words >> value)) {
                throw LevelError(header.number,
                                 '"' + word + "\" needs " + std::to_string(field->second.size()) + " number(s)");
            }
        }
        given.insert(word);
    }
    return given;
}

/// Where in the text the spot (0, 0) is drawn, as character and row: a wheel's anchor, or else the first character.
Spot originOf(std::span<const Line> rows, Mode mode) {
    // Modes other than the wheel skip this loop. On a wheel the first anchor in reading order
    // counts, and a wheel without one falls back to the rule below.
    for (std::size_t row = 0; mode == Mode::Wheel && row < rows.size(); ++row) {
        if (const std::size_t anchor = rows[row].text.find('O'); anchor != std::string::npos) {
            return {static_cast<int>(anchor), static_cast<int>(row)};
        }
    }
    // Starting from the first row's margin lets a whole drawing be indented in the source. That
    // row must therefore show its leftmost cell, if need be as a dot.
    return {rows.empty() ? 0 : static_cast<int>(rows.front().margin()), 0};
}

void readRow(const Line& line, int row, int originCharacter, std::vector<Cell>& cells) {
    for (int index = 0; index < std::ssize(line.text); ++index) {
        const char character = line.text[index];
        if (character == ' ') {
            continue;
        }
        const auto kind = kKinds.find(character);
        if (kind == kKinds.end() && character != kEmpty) {
            throw LevelError(line.number, std::string("unknown cell '") + character + '\'');
        }
        // Counts characters from the origin, less the indent of an odd row. With the origin at
        // character 4, character 7 in row 1 gives 2 and so column 1, while character 6 gives 1 and
        // is refused.
        const int halfCells = index - originCharacter - Spot{0, row}.indent();
        // Left of a wheel's anchor the count is negative and an odd one leaves -1, so the test is
        // against 0 and not for 1. Past it, the division by two is exact on both sides of the
        // anchor.
        if (halfCells % 2 != 0) {
            throw LevelError(line.number, "cells stand two characters apart, and every other row is indented by one");
        }
        // A dot has to stand in a proper place too, but adds no cell.
        if (character != kEmpty) {
            cells.push_back({kind->second, {halfCells / 2, row}, line.number});
        }
    }
}

int defaultColours(const Level& level) {
    int colours = kLeastDefaultColours;
    for (const Cell& cell : level.cells) {
        // The plain colours are the kinds from 0 to Violet. If Yellow, number 3, is the highest in
        // the drawing, the level gets 4 colours; a drawing with just Blue still gets the least
        // number, 3.
        if (cell.kind <= Kind::Violet) {
            colours = std::max(colours, static_cast<int>(cell.kind) + 1);
        }
    }
    return colours;
}

int defaultGoal(const Level& level) {
    if (level.mode == Mode::Classic) {
        return kDefaultClassicGoal;
    }
    // Needs the mode and all cells in place, since the remaining modes ask for as many targets as
    // the drawing holds.
    return level.mode == Mode::Wheel ? 1 : countTargets(level);
}

Level readLevel(std::span<const Line> lines) {
    Level level;
    std::set<std::string> given;
    // Without a header the level keeps the values it was built with, among them number 1 and the
    // classic mode.
    if (!lines.empty() && lines.front().isHeader()) {
        level.line = lines.front().number;
        given = readHeader(lines.front(), level);
        lines = lines.subspan(1);
    }

    const Spot origin = originOf(lines, level.mode);
    // Rows count from the origin: an anchor in the fifth row makes the first row -4 and its own
    // row 0.
    int row = -origin.row;
    for (const Line& line : lines) {
        readRow(line, row++, origin.column, level.cells);
    }

    // The set of given words decides, not the value, so a number written in the header stands even
    // if it is 0. The defaults come after the rows because they are worked out from the cells.
    if (!given.contains("colours")) {
        level.colours = defaultColours(level);
    }
    if (!given.contains("goal")) {
        level.goal = defaultGoal(level);
    }
    return level;
}

} // namespace

std::vector<Level> parseLevels(std::string_view text) {
    const std::vector<Line> lines = linesOf(text);
    std::vector<Level> levels;
    for (auto header = lines.begin(); header != lines.end();) {
        if (!header->isHeader()) {
            throw LevelError(header->number, "a level starts with \"level\" and its number");
        }
        // The search starts one line further on, or it would find the same header again. For the
        // last level it yields the end, which also ends the loop. A text without any lines gives
        // an empty list.
        const auto next = std::ranges::find_if(header + 1, lines.end(), &Line::isHeader);
        levels.push_back(readLevel({header, next}));
        header = next;
    }
    return levels;
}

Level parseLevel(std::string_view text) {
    // The header is optional here. A second one would be read as a row and refused as an unknown
    // cell, so the text can hold one level at most.
    return readLevel(linesOf(text));
}

} // namespace notation
