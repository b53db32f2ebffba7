// How often each screen writes the save while the player only looks at it: the cost, on the disk, of keeping the
// economy's time and the online countdown should the game be killed.

#include <array>
#include <utility>

#include "Figures.h"
#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "play/WyxGameScene.h"

namespace hexpot::bench {
namespace {

constexpr float kSecondsWatched = 600;
constexpr int kLevel = 5;

enum class Screen { Title, Map, Level };

/// A game at rest on the screen, with all lives, so that no wait of its own writes a stamp.
void goTo(GameDriver& game, Screen screen) {
    if (screen == Screen::Title) {
        return;
    }
    visitMap(game);
    if (screen == Screen::Level) {
        openLevel(game, kLevel);
        game.tap("star_button");
        game.waitFor("the level", [&] { return !game.findAll<WyxGameScene>().empty(); });
    }
}

double writesPerMinute(Screen screen, bool isCountdownRunning) {
    const TempFolder save;
    GameDriver game(StartAt::Title, {.saveFolder = save.path()});
    standAt(kLevel);
    BubbleDataMgr& player = playerData();
    player.setLife(player.getMaxPower());
    player.SetRewardItem(isCountdownRunning ? 2 : kOnlineRewardsDone);
    player.setItemTime(isCountdownRunning ? 3 * kSecondsWatched : 0);
    goTo(game, screen);
    game.wait(2);
    const long before = Store::get().writes();
    game.wait(kSecondsWatched);
    return static_cast<double>(Store::get().writes() - before) * 60 / kSecondsWatched;
}

const Measurement kSaveWrites("SaveWrites", [] {
    constexpr std::array kScreens{std::pair{Screen::Title, "title"}, std::pair{Screen::Map, "map"},
                                  std::pair{Screen::Level, "level"}};
    for (const auto& [screen, name] : kScreens) {
        for (const bool isCountdownRunning : {true, false}) {
            report(formatted("save writes on the %s at rest, online countdown %s", name,
                             isCountdownRunning ? "running" : "done"),
                   writesPerMinute(screen, isCountdownRunning), "per minute");
        }
    }
});

} // namespace
} // namespace hexpot::bench
