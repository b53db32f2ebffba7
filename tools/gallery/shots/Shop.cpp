/*
 * Arranges the shop popups that open from the map: workshop, recipes, daily login, online rewards,
 * gold and lives. showMap gives the player a fixed purse, stock and level and opens the map; the
 * helpers then adjust what their popup depends on, and tapThrough opens it by tapping widgets in
 * turn. Data that a popup shows is therefore set before the tap that opens it. Purses of 12500 and
 * 750 decide between the shots that can pay and those short of gold.
 */
#include "Shot.h"
#include "data/BubbleDataMgr.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Clock.h"
#include "screens/shop/Brewing.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;
using Taps = std::vector<const char*>;

constexpr int kLevel = 37;
constexpr int kRich = 12500;
constexpr int kPoor = 750;

// The pause also follows the last tap, so a popup has had 0.8 seconds to open when the picture is
// taken.
void tapThrough(GameDriver& game, const Taps& taps) {
    for (const char* widget : taps) {
        game.tap(widget);
        game.wait(0.8f);
    }
}

/// The map for a player with one red potion, the bubbles for a yellow one and too few for a blue one.
void showMap(GameDriver& game, int gold, int level = kLevel) {
    BubbleDataMgr& player = playerData();
    player.setGold(gold);
    player.setRedNumber(46);
    player.setYellowNumber(1188);
    player.setBlueNumber(135);
    player.setLife(3);
    // Starting the life timer now keeps time that passed earlier from adding to the three lives.
    player.setLastTime(BubbleDataMgr::getCurrentTime());
    standAt(level);
    visitMap(game);
}

// The level can be lowered to 20 for the locked workshop; the other shots keep kLevel. The taps
// are copied, as the lambda outlives the list it was given.
Shot onMap(const char* name, const Taps& taps, int level = kLevel) {
    return {name, [=](GameDriver& game) {
                showMap(game, kPoor, level);
                tapThrough(game, taps);
            }};
}

Shot whileBrewing(const char* name, int gold, const Taps& taps) {
    return {name, [=](GameDriver& game) {
                showMap(game, gold);
                startBrew(Potion::Yellow);
                // The brew is started on the open map and the clock moved before the first tap, so
                // the popup opens on a brew 37 minutes old.
                Clock::get().advance(37min);
                tapThrough(game, taps);
            }};
}

Shot login(const char* name, int day, bool claimed) {
    return {name, [=](GameDriver& game) {
                showMap(game, kPoor);
                playerData().setDailyDay(day);
                // Marks the earlier days as collected, and today too if claimed. For day 3 that is
                // days 1 and 2, or 1 to 3 when claimed.
                for (int past = 1; past < (claimed ? day + 1 : day); ++past) {
                    playerData().setDailyRewardFlag(past);
                }
                tapThrough(game, {"Button_Login"});
            }};
}

Shot online(const char* name, int reward, float secondsLeft) {
    return {name, [=](GameDriver& game) {
                showMap(game, kPoor);
                playerData().SetRewardItem(reward);
                // This decides the state of the popup: 215 seconds are still waiting in the
                // picture, whereas 0.5 run out within the 0.8 seconds after the tap.
                playerData().setItemTime(secondsLeft);
                tapThrough(game, {"Button_Limit"});
            }};
}

void showLivesWithNoVideo(GameDriver& game) {
    // Set before the popup opens, so it opens without a video to offer.
    game.host().videoReady = false;
    showMap(game, kPoor);
    tapThrough(game, {"adLife_Button"});
}

const Shots kShots{
    onMap("shop-workshop-locked", {"magic_school"}, 20),
    onMap("shop-workshop", {"magic_school"}),
    whileBrewing("shop-workshop-brewing", kRich, {"magic_school"}),
    whileBrewing("shop-workshop-short-of-gold", kPoor, {"magic_school"}),
    whileBrewing("shop-workshop-finished", kRich, {"magic_school", "Fast_win"}),
    onMap("shop-recipe-in-stock", {"magic_school", "ico_bg1"}),
    onMap("shop-recipe-ready", {"magic_school", "ico_bg2"}),
    onMap("shop-recipe-short-of-bubbles", {"magic_school", "ico_bg3"}),
    whileBrewing("shop-recipe-brewing", kRich, {"magic_school", "ico_bg2"}),
    whileBrewing("shop-recipe-short-of-gold", kPoor, {"magic_school", "ico_bg2"}),
    login("shop-login-third-day", 3, false),
    login("shop-login-claimed", 3, true),
    login("shop-login-last-day", kLoginDays, false),
    online("shop-online-waiting", 1, 215),
    online("shop-online-due", 3, 0.5f),
    onMap("shop-gold", {"addGold_Button"}),
    onMap("shop-lives", {"adLife_Button"}),
    {"shop-lives-no-video", showLivesWithNoVideo},
};

} // namespace
} // namespace hexpot
