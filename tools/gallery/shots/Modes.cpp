// The save, wheel and hit modes, and the special cells at work.

#include "PlaySteps.h"

namespace hexpot {
namespace {

using enum BallType;

// Columns and rows count from 0 and odd rows sit half a cell to the right. The red at column 5,
// row 5 is the sole hold of the A below it, which is why freeMouse aims there.
constexpr const char* kCages = R"(
    B B G G Y Y Y G G B B
     V V B B G G B B V V
    Y G Y V V R V V Y G Y
     G A A Y B B Y R R G
    B A A A G . G . A . B
     . A A . . R . A A .
    . . . . . A . . . . .)";

// The F cells make two blocks of seven, two over three over two. Column 5, row 6 is the lower left
// cell of the lower block, and the boss functions below read and hit that cell.
constexpr const char* kBosses = R"(
    B B G G Y Y Y G G B B
     V F F B G G B B V V
    Y F F F V R V V Y G Y
     G F F Y B B Y R R G
    B B R R G F F G V V B
     Y Y . . F F F . G G
    . . . . . F F . . . .)";

// The targets of specialCell index this drawing: column 3, row 6 is the plus sign, column 9, row 5
// the at sign, and column 2, row 5 the second caret. Moving a symbol means changing those numbers
// too.
constexpr const char* kSpecialCells = R"(
    B B G G Y Y Y G G B B
     V V B B G G B R Y V
    Y M Y V V R V G % B Y
     G G X X B B Y V R G
    ~ ~ ~ Y G Z G S S B B
     R ^ ^ R R Y Y . . @
    ! . . + . * . . . . .)";

// The cutscene is the name of an armature, and the picture is taken 1.2 seconds after one with
// that name is found. The lambda keeps just the pointer, so pass a literal.
Shot opening(std::string name, int level, const char* cutscene) {
    const auto arrange = [=](LevelDriver& game) {
        game.enterLevel({.level = level});
        waitForArmature(game, cutscene);
        game.wait(1.2f);
    };
    return {std::move(name), arrange};
}

Shot inPlay(std::string name, int level) {
    const auto arrange = [=](LevelDriver& game) {
        game.enterLevel({.level = level});
        game.waitForPlay();
        game.settle();
    };
    return {std::move(name), arrange};
}

// Throws while the boss has no colour yet, so call it only after meetBoss, which waits for one.
BallType bossColour(const LevelDriver& game) {
    return game.cell(5, 6)->m_boss_colour.value();
}

void meetBoss(LevelDriver& game) {
    playBoard(game, "hit", kBosses);
    game.waitFor("the boss to wake", [&] { return game.cell(5, 6)->m_boss_colour.has_value(); });
}

/// A lava ball never matches a boss, which then takes another colour.
Shot bossIn(std::string name, BallType colour) {
    const auto arrange = [=](LevelDriver& game) {
        meetBoss(game);
        // The colour is read again after each hit. A boss that wakes in the wanted colour is not
        // shot at.
        while (bossColour(game) != colour) {
            game.shootAt(Lava, 5, 6);
        }
        game.wait(1.5f);
    };
    return {std::move(name), arrange};
}

// The opposite of bossIn: the ball takes whatever colour the boss has at that moment, so the hit
// matches without a fixed colour.
void defeatBoss(LevelDriver& game) {
    meetBoss(game);
    fireAndLand(game, bossColour(game), game.angleAt(5, 6));
}

void freeMouse(LevelDriver& game) {
    playBoard(game, "save", kCages);
    fireAndLand(game, Rainbow, game.angleAt(5, 5));
}

// Six reds ring the O, so the red ball makes a linked group of seven.
void freeGhost(LevelDriver& game) {
    playBoard(game, "wheel", " R R\nR O R\n R R");
    fireAndLand(game, Red, 0);
}

Shot specialCell(std::string name, BallType type, int column, int row) {
    const auto arrange = [=](LevelDriver& game) {
        playBoard(game, "shots 30", kSpecialCells);
        fireAndLand(game, type, game.angleAt(column, row));
    };
    return film(std::move(name), arrange, {0.15f, 0.5f, 1, 1.8f});
}

// The Z is at column 5, row 2, and no bubble touching it is blue, so the ball completes no group
// there.
void wakeZombie(LevelDriver& game) {
    playBoard(game, "shots 30", "B B G G Y Y Y G G B B\n V V B B G G B R Y V\nY G Y V R Z V G Y B Y");
    fireAndLand(game, Blue, game.angleAt(5, 2));
}

/// It grows bubbles after every third shot.
void wakeMonster(LevelDriver& game) {
    // The board holds no red, and the first two balls go to opposite sides, so they pop nothing.
    // The third shot is the one that brings the growth.
    playBoard(game, "shots 30", "B B G G Y Y Y G G B B\n V V B B G G B B Y V\nY G Y V B M V G Y B Y");
    for (const float angle : {-20.0f, 20.0f}) {
        game.loadLauncher(Red);
        game.shoot(angle);
    }
    fireAndLand(game, Red, 0);
    // Leaves time after the landing for the new bubbles to show.
    game.wait(0.6f);
}

const Shots kShots{
    opening("mode-classic-opening", 3, "SJDBXX"),
    opening("mode-save-opening", 11, "ZJXDW"),
    opening("mode-wheel-opening", 4, "JJXJL"),
    opening("mode-hit-opening", 21, "xmjl"),
    inPlay("mode-classic", 3),
    inPlay("mode-save", 11),
    inPlay("mode-wheel", 4),
    inPlay("mode-hit", 21),
    {"mode-save-cages", [](LevelDriver& game) { playBoard(game, "save", kCages); }},
    film("mode-save-freed", freeMouse, {0.2f, 0.5f, 0.9f, 1.2f}),
    film("mode-wheel-freed", freeGhost, {0.3f, 0.9f, 1.6f, 2.4f}),
    film("mode-hit-defeated", defeatBoss, {0.1f, 0.4f, 0.8f, 1.4f}),
    bossIn("boss-blue", Blue),
    bossIn("boss-green", Green),
    bossIn("boss-red", Red),
    bossIn("boss-yellow", Yellow),
    bossIn("boss-violet", Violet),
    {"cells-all", [](LevelDriver& game) { playBoard(game, "shots 30", kSpecialCells); }},
    specialCell("cells-add-three", Blue, 3, 6),
    specialCell("cells-black-hole", Blue, 9, 5),
    specialCell("cells-bats", Fire, 2, 5),
    film("cells-zombie", wakeZombie, {0.15f, 0.5f, 1, 1.8f}),
    {"cells-monster", wakeMonster},
};

} // namespace
} // namespace hexpot
