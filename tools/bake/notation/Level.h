#pragma once

#include <array>
#include <compare>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Levels as pictures in characters: see docs/levels.md. The baker and the tests' small boards share it.
namespace notation {

/// The numbers are those of the level files.
enum class Mode { Classic = 0, Save = 1, Wheel = 2, Hit = 3 };

/// The numbers are those of the level files.
enum class Kind {
    Blue = 0,
    Green = 1,
    Red = 2,
    Yellow = 3,
    Violet = 4,
    Boss = 50,
    Anchor = 51,
    Lightning = 52,
    Animal = 53,
    BlackHole = 54,
    Black = 55,
    Cloud = 56,
    Monster = 57,
    Bomb = 58,
    Bat = 60,
    AddThree = 61,
    Zombie = 62,
    Gear = 63,
    SeaHorse = 64,
};

constexpr int kMostColours = 5;
/// Of an even row. An odd row is one shorter and lies half a cell to the right.
constexpr int kRowWidth = 11;

/// A place as the game counts it: from the top left, or on a wheel from its anchor.
struct Spot {
    int column = 0;
    int row = 0;

    auto operator<=>(const Spot&) const = default;

    int indent() const { return row & 1; }
    /// Upper left, upper right, left, right, lower left, lower right.
    std::array<Spot, 6> neighbours() const;
};

struct Cell {
    Kind kind = Kind::Blue;
    Spot spot;
    /// Of the source text.
    int line = 0;
};

struct Level {
    int number = 1;
    Mode mode = Mode::Classic;
    int shots = 20;
    int colours = 0;
    int goal = 0;
    std::array<int, 3> stars{1000, 2000, 3000};
    std::vector<Cell> cells;
    /// Of the header in the source text.
    int line = 1;
};

/// Text that is not the notation, or a level that breaks a rule.
class LevelError : public std::runtime_error {
public:
    LevelError(int line, const std::string& reason) : std::runtime_error(reason), m_line(line) {}

    int line() const { return m_line; }

private:
    int m_line;
};

/// The word by which both the notation and "levelHeaders.json" call a mode.
std::string_view nameOf(Mode mode);

/// The cells of one kind, gathered into the groups that touch. Each group is in reading order.
std::vector<std::vector<Cell>> groupsOf(const Level& level, Kind kind);

/// How many animals or bosses there are to win; none in the other modes.
int countTargets(const Level& level);

/// The name under which the game looks for a level.
std::string fileNameOf(int levelNumber);

/// The text of that file.
std::string toCsv(const Level& level);

} // namespace notation
