// A classic level, from its opening to its closing cutscenes.

#include "PlaySteps.h"
#include "data/BubbleDataMgr.h"
#include "screens/play_ui/GameRebirth.h"

namespace hexpot {
namespace {

using enum BallType;

/// A red ball pops the band of reds, and all below it falls.
constexpr const char* kGarland = R"(
    Y Y B B G G G B B Y Y
     V Y B G V V G B Y V
    V V G G Y V Y G G V V
     R R R R R R R R R R
    . G Y B R . R B Y G .
     . V Y B . . B Y V .
    . . V G . . . G V . .
     . . G . . . . G . .)";

// Strikes aim at row 6, counted from 0. Column 2 is the exclamation mark, column 7 the asterisk
// and column 4 an ordinary red, which the magic, fire and lava balls hit.
constexpr const char* kPowderKeg = R"(
    Y Y B B G G G B B Y Y
     V Y B G V V G B Y V
    V V G G Y V Y G G V V
     B B R R G G R R B B
    G G Y Y B B B Y Y G G
     R V V G Y Y G V V R
    R B ! R R . V * B B R
     . . . . . . . . . .)";

// Serves both endings. A red ball in the gap of row 1 touches the seven reds, while blue, green
// and yellow leave them hanging.
constexpr const char* kLastReds = R"(
    B B R R R R R R R G G
     Y B G V . . V Y G V
    Y Y G V . . . V Y B B)";

// The three stocks differ on purpose of display: two digits, one digit and none, all on unlocked
// items.
void unlockItems() {
    playerData().setWinLockRain(true);
    playerData().setWinLockFire(true);
    playerData().setWinLockMagic(true);
    playerData().setItemNumByTag(ItemTag::Rainbow, 10);
    playerData().setItemNumByTag(ItemTag::Fire, 2);
    playerData().setItemNumByTag(ItemTag::Magic, 0);
}

void aim(LevelDriver& game, BallType type, float angle) {
    // Stocks and unlocks are set before the board starts, so the level opens with them.
    unlockItems();
    playBoard(game, "shots 30", kGarland);
    game.loadLauncher(type);
    // The press is not followed by a release here, so the aim is still held when the picture is
    // taken.
    game.press(game.aimPoint(angle));
    game.wait(0.6f);
}

void popGarland(LevelDriver& game) {
    playBoard(game, "shots 30", kGarland);
    // Column 5 of row 4 is the gap between two reds under the full red row. The ball links with 10
    // + 2 of them, so 13 pop.
    fireAndLand(game, Red, game.angleInto(5, 4));
}

// Six scoring shots in a row, from the bottom up. The first five each complete a pair, such as the
// greens at columns 3 and 4 of row 6. Clearing the reds of row 5 opens the way to the three
// violets of row 4 for the last. Changing the order or the board can leave a target covered.
void scoreSixTimes(LevelDriver& game) {
    playBoard(game, "shots 30", R"(
        G G B B Y Y Y B B G G
         V V G G B B G G V V
        B B Y Y V V V Y Y B B
         G G B B G G B B G G
        V V Y Y V V V Y Y V V
         R R B B R R G G R R
        Y Y . G G . B B . Y Y)");
    game.shootAt(Green, 3, 6);
    game.shootAt(Blue, 7, 6);
    game.shootAt(Red, 4, 5);
    game.shootAt(Blue, 3, 5);
    game.shootAt(Green, 6, 5);
    fireAndLand(game, Violet, game.angleAt(5, 4));
}

void winAStar(LevelDriver& game) {
    // Does not use playBoard, whose first star needs 20000 points; here 600 are enough for this
    // one pop.
    game.startLevel(std::string("level 20: colours 5, stars 600 3000 4000\n") + kGarland);
    fireAndLand(game, Red, game.angleInto(5, 4));
    // The moments count from the star's armature, not from the landing.
    waitForArmature(game, "hdmz");
}

Shot strike(std::string name, BallType type, int column, std::vector<float> moments) {
    const auto arrange = [=](LevelDriver& game) {
        playBoard(game, "shots 30", kPowderKeg);
        game.loadLauncher(type);
        game.fire(game.angleAt(column, 6));
    };
    return film(std::move(name), arrange, std::move(moments));
}

void reachGoal(LevelDriver& game) {
    playBoard(game, "shots 12", kLastReds);
    fireAndLand(game, Red, game.angleInto(5, 1));
}

void win(LevelDriver& game) {
    // The same shot as play-goal, but the film begins only when the closing armature is there.
    reachGoal(game);
    waitForArmature(game, "UI_CGCG");
}

void lose(LevelDriver& game) {
    playBoard(game, "shots 3", kLastReds);
    // As many colours as the board has shots, so the third one brings the offer.
    for (const BallType colour : {Blue, Green, Yellow}) {
        game.loadLauncher(colour);
        game.shoot(0);
    }
    game.waitToSee<GameRebirth>("the continue offer");
    game.wait(1);
    // The closing cutscene is awaited only after the offer has been turned down.
    game.tap("Button_close");
    waitForArmature(game, "UI_CGSB");
}

const Shots kShots{
    film("play-opening", [](LevelDriver& game) { game.enterLevel({.level = 7}); }, {0.1f, 1.4f, 3, 3.6f, 5}),
    {"play-aim", [](LevelDriver& game) { aim(game, Red, 8); }},
    {"play-aim-reflected", [](LevelDriver& game) { aim(game, Blue, 66); }},
    {"play-aim-magic", [](LevelDriver& game) { aim(game, Magic, 20); }},
    film("play-pop", popGarland, {0.15f, 0.5f, 1.2f, 1.7f, 2.3f}),
    film("play-frenzy", scoreSixTimes, {0.2f, 0.7f, 2.5f}),
    film("play-star", winAStar, {0.2f, 0.6f, 1, 1.4f, 1.8f}),
    strike("play-lightning", Green, 2, {0.35f, 0.6f, 0.8f}),
    strike("play-magic-ball", Magic, 4, {0.35f, 0.5f, 0.8f}),
    strike("play-bomb", Green, 7, {0.25f, 0.4f, 0.65f}),
    strike("play-fire-ball", Fire, 4, {0.15f, 0.35f, 0.5f, 0.7f, 1.1f}),
    strike("play-lava-ball", Lava, 4, {0.2f, 0.5f, 0.8f, 1.2f, 1.8f}),
    film("play-goal", reachGoal, {0.3f, 0.8f, 1.4f, 2.2f, 3.4f}),
    film("play-won", win, {0.4f, 1.3f}),
    film("play-lost", lose, {0.4f, 1.3f}),
};

} // namespace
} // namespace hexpot
