#pragma once

// What a bubble is. The numbers are those of the level files.
namespace hexpot {

enum class BallType : int {
    Blue = 0,
    Green = 1,
    Red = 2,
    Yellow = 3,
    Violet = 4,
    Lava = 5,
    Rainbow = 6,
    Fire = 7,
    Magic = 8,
    /// Invisible, in row -1.
    CeilingAnchor = 49,
    /// Invisible part of a boss.
    Boss = 50,
    /// Invisible; the hub of a wheel.
    Anchor = 51,
    Lightning = 52,
    /// Invisible part of a caged animal.
    Animal = 53,
    BlackHole = 54,
    Black = 55,
    /// Level files only: a random colour under a cloud.
    CloudedColour = 56,
    ThreeEyes = 57,
    Bomb = 58,
    /// Level files only: a random colour carried by a bat.
    BatColour = 60,
    AddThree = 61,
    Zombie = 62,
    Gear = 63,
    /// Level files only: a sea-horse of a random colour.
    SeaHorseColour = 64,
};

/// What a colour bubble carries besides its colour.
enum class BallAttribute : int { Plain = 0, Cloud = 1, Bat = 2, SeaHorse = 4 };

constexpr int kColourCount = 5;

constexpr bool isColour(BallType type) {
    return type >= BallType::Blue && type <= BallType::Violet;
}

/// 0 to 4 for a colour, for indexing per-colour tables.
constexpr int colourIndex(BallType colour) {
    return static_cast<int>(colour);
}

/// One of the first `colours` colours, from the game's generator.
BallType randomColour(int colours);

} // namespace hexpot
