/*
 * Arranges the popups and tips that a level can show and leaves the game standing at each for its
 * picture. The won and continue dialogs are reached by really playing one short board, while the
 * menus, the item shop and the tips start from numbered levels and the reward popup is put on the
 * layer directly. The arranging functions run later, on a freshly launched game, so each sets up
 * the player data and host state it depends on before it enters the level or opens the popup.
 */
#include "Shot.h"
#include "data/BubbleDataMgr.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/shop/GetPropItem.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

/// One red ball wins it; any three others lose it. The loader leaves the colours of level 20 in their places.
constexpr std::string_view kShortLevel = R"(level 20: classic, shots 3, colours 5, goal 6, stars 500 2000 90000
R R R R R R R R R R R
 B G Y V . . Y G B V
G Y V B . . . V Y G B)";

// Column 5 of row 1, counted from 0, is a gap right under the top row, so a red ball there joins
// the eleven reds from which all the rest hangs.
void winAndWait(LevelDriver& game, float seconds) {
    game.startLevel(kShortLevel);
    game.loadLauncher(BallType::Red);
    game.fire(game.angleInto(5, 1));
    // The seconds count from the popup's appearance, not from the shot, which keeps the burst at
    // 1.15 and the settled dialog at 3.3 independent of the ball's flight.
    game.waitToSee<WyxGameWin>("the won popup");
    game.wait(seconds);
}

// Uses up exactly the three shots of the board. The colours differ from one another and none is
// red, so the top row stays.
void runOutOfShots(LevelDriver& game) {
    game.startLevel(kShortLevel);
    for (const BallType colour : {BallType::Blue, BallType::Green, BallType::Yellow}) {
        game.loadLauncher(colour);
        game.shoot(0);
    }
    game.waitToSee<GameRebirth>("the continue offer");
}

void runOutWithNoVideo(LevelDriver& game) {
    // The host must say this before the offer comes up, so it precedes the whole run of shots.
    game.host().videoReady = false;
    runOutOfShots(game);
}

/// Taps the widgets in turn, in a level that has just begun.
Shot afterTapping(std::string name, std::vector<const char*> widgets) {
    // The copied vector holds bare pointers, so the names must outlive this call, as string
    // literals do.
    return {std::move(name), [widgets](LevelDriver& game) {
                // With neither stock nor gold, the item's button opens the item shop.
                playerData().setGold(0);
                playerData().setWinLockFire(true);
                playerData().setFireBallNumber(0);
                game.enterLevel({.level = 27});
                game.waitForPlay();
                // Names are looked up one tap at a time, so a later one may belong to a popup that
                // an earlier tap opened. The pause follows the last tap too: three taps take 4.2
                // seconds.
                for (const char* widget : widgets) {
                    game.tap(widget);
                    game.wait(1.4f);
                }
            }};
}

Shot tipOfLevel(std::string name, int level) {
    return {std::move(name), [level](LevelDriver& game) {
                game.enterLevel({.level = level});
                game.waitToSee<NBGuideLayer>("the tip");
                game.wait(1.3f);
            }};
}

// The level has to start first, because its layer is what receives the popup. Nothing is won in
// play.
void showReward(LevelDriver& game) {
    game.startLevel(kShortLevel);
    game.layer().addChild(GetPropItem::CreateProps(RewardPopupKind::Sprite, 1), PlayZ::kReward);
    game.wait(0.8f);
}

const Shots kShots{
    {"dialog-won-burst", [](LevelDriver& game) { winAndWait(game, 1.15f); }},
    {"dialog-won", [](LevelDriver& game) { winAndWait(game, 3.3f); }},
    {"dialog-continue", runOutOfShots},
    {"dialog-continue-no-video", runOutWithNoVideo},
    {"dialog-reward", showReward},
    afterTapping("dialog-settings", {"Image_set_button"}),
    afterTapping("dialog-pause", {"Image_set_button", "Button_exit"}),
    afterTapping("dialog-failed", {"Image_set_button", "Button_exit", "Button_exit"}),
    afterTapping("dialog-item-shop", {"Button_fire"}),
    afterTapping("dialog-item-shop-short-of-gold", {"Button_fire", "Button_buy"}),
    tipOfLevel("tip-first-shot", 1),
    tipOfLevel("tip-rainbow-ball", 2),
    tipOfLevel("tip-wheel", 4),
    tipOfLevel("tip-fire-ball", 5),
    tipOfLevel("tip-magic-ball", 8),
    tipOfLevel("tip-animals", 11),
    tipOfLevel("tip-boss", 21),
};

} // namespace
} // namespace hexpot
