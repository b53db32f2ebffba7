/*
 * Arranges the map screen: its regions, the gate in its states and the dialog that starts a level.
 * The player data is written first, then the map is visited, and taps or a level's dialog come
 * last, so the screen opens on the finished state. Times are staged by moving the game's clock
 * forward instead of waiting.
 */
#include "Shot.h"
#include "data/BubbleDataMgr.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "screens/map/Gates.h"
#include "screens/shop/Brewing.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;

/// The whole world, bottom to top, a little less than a screen at a time.
std::vector<Shot> regionShots() {
    // Six steps between seven pictures cover the full scroll range: region 0 is at 100 percent,
    // the bottom, region 3 at 50 and region 6 at 0, the top.
    constexpr int kRegions = 7;
    std::vector<Shot> shots;
    for (int region = 0; region < kRegions; ++region) {
        shots.push_back({"map-region-" + std::to_string(region + 1), [region](GameDriver& game) {
                             standAt(kLastLevel);
                             visitMap(game);
                             game.find<ScrollView>()->jumpToPercent(100 - 100.0f * static_cast<float>(region) /
                                                                              (kRegions - 1));
                             game.wait(4);
                         }});
    }
    return shots;
}

void showMapAt(GameDriver& game, int level) {
    standAt(level);
    visitMap(game);
    game.wait(0.6f);
}

void showGatePopup(GameDriver& game) {
    winUpTo(kGateLevels.front());
    // The clock moves after the levels are won and before the map opens, so the popup shows a wait
    // that is already 77 minutes old.
    Clock::get().advance(1h + 17min);
    visitMap(game);
}

void showBoughtGate(GameDriver& game) {
    // Exactly the price, so the purchase succeeds with nothing to spare.
    playerData().setGold(kGatePrice);
    showGatePopup(game);
    game.tap("Button_share");
    game.wait(1);
}

void showClosedGate(GameDriver& game) {
    // Some come back during the wait at the gate.
    playerData().setLife(0);
    // Taken before showGatePopup moves the clock, so its 77 minutes count towards the lives that
    // come back.
    playerData().setLastTime(BubbleDataMgr::getCurrentTime());
    playerData().SetRewardItem(kFirstOnlineReward);
    playerData().setItemTime(260);
    showGatePopup(game);
    game.tap("Button_lock_close");
}

// The frontier is where the player stands and the level is the one whose dialog opens. With 28 and
// 25 the dialog is that of a level already passed.
void showStartDialog(GameDriver& game, int frontier, int level) {
    showMapAt(game, frontier);
    openLevel(game, level);
}

void showBoosters(GameDriver& game) {
    giveBoosters(2, 0, 12);
    showStartDialog(game, 28, 25);
}

void showPotions(GameDriver& game) {
    giveBoosters(1, 0, 0);
    playerData().setMagic3(1);
    showStartDialog(game, 124, 122);
}

void showBrewing(GameDriver& game) {
    giveBoosters(0, 3, 0);
    playerData().setMagic1(0);
    // Just enough bubbles for one brew. They must be there before it starts, and the clock moves
    // only afterwards, leaving the brew 22 minutes old.
    playerData().setYellowNumber(recipeOf(Potion::Yellow).bubbles);
    startBrew(Potion::Yellow);
    Clock::get().advance(22min);
    showStartDialog(game, 44, 44);
}

// Constants of one file are initialised in the order they are written, so the regions enter the
// shared list ahead of the shots below.
const Shots kRegionShots(regionShots());
const Shots kShots{
    {"map-fresh", [](GameDriver& game) { showMapAt(game, kFirstLevel); }},
    {"map-finished", [](GameDriver& game) { showMapAt(game, kLastLevel); }},
    {"map-gate-closed", showClosedGate},
    {"map-gate-popup", showGatePopup},
    {"map-gate-bought", showBoughtGate},
    {"map-start-first", [](GameDriver& game) { showStartDialog(game, kFirstLevel, kFirstLevel); }},
    {"map-start-boosters", showBoosters},
    {"map-start-potions", showPotions},
    {"map-start-brewing", showBrewing},
};

} // namespace
} // namespace hexpot
