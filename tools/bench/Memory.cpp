// The peak memory of the real program in a real window, along a way that draws from all of its large textures.

#include <thread>

#include "Figures.h"
#include "data/BubbleDataMgr.h"
#include "driver/desktop/RunningProgram.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Log.h"

namespace hexpot::bench {
namespace {

using namespace std::chrono_literals;

constexpr double kMostMegabytes = 200;
/// Lets a screen settle, and load what it loads ahead.
constexpr auto kStay = 1s;
constexpr auto kPatience = 3s;

/// A screen, known by the button that leads on from it.
struct Stop {
    std::string screen;
    Look button;
};

DriverOptions todayWith(const TempFolder& save) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {.saveFolder = save.path(), .clock = std::chrono::duration_cast<std::chrono::seconds>(now)};
}

void makeSave(const TempFolder& save, int level) {
    const GameDriver game(StartAt::Title, todayWith(save));
    standAt(level);
    unlockItemsBefore(level);
    playerData().setVoiceSwitch(true);
}

std::vector<Stop> rehearse(int level) {
    const TempFolder save;
    makeSave(save, level);
    LevelDriver game(StartAt::Title, todayWith(save));
    std::vector<Stop> way;
    const auto leave = [&](const char* screen, Widget* button) {
        way.push_back({screen, Look(game, *button)});
        game.tap(button);
        game.wait(2);
    };
    leave("the title", game.widget("Button_start"));
    leave("the map", game.widget("addGold_Button"));
    leave("the gold shop", game.widget("Button_close"));
    leave("the map again", game.widget("Button_Login"));
    leave("the daily gifts", game.widget("Button_reward_close"));
    leave("the map once more", levelButton(game, level));
    leave("the level's dialog", game.widget("star_button"));
    game.waitForPlay();
    leave("the level", game.widget("Image_set_button"));
    leave("its settings", game.widget("Button_exit"));
    leave("its pause", game.widget("Button_exit"));
    game.wait(3);
    leave("its failed popup", game.widget("Button_exit"));
    way.push_back({"the map after the level", Look(game, *game.widget("addGold_Button"))});
    return way;
}

/// Clicks again if nothing comes of it: a level takes no click during its opening.
void goOn(RunningProgram& program, const Stop* from, const Stop& to) {
    std::chrono::steady_clock::time_point nextClick;
    program.waitUntil(to.screen, [&] {
        const auto now = std::chrono::steady_clock::now();
        const bool isFirstLook = nextClick == std::chrono::steady_clock::time_point();
        if (!isFirstLook && program.shows(to.button)) {
            return true;
        }
        if (now >= nextClick) {
            nextClick = now + kPatience;
            if (from && program.shows(from->button)) {
                program.click(from->button);
            }
        }
        return false;
    });
}

void measureAt(int level) {
    const std::vector<Stop> way = rehearse(level);
    const TempFolder save;
    makeSave(save, level);
    RunningProgram program("\"$HEXPOT\" --save-dir " + save.path());
    const Stop* before = nullptr;
    for (const Stop& stop : way) {
        goOn(program, std::exchange(before, &stop), stop);
        std::this_thread::sleep_for(kStay);
        report(formatted("Peak memory at level %d, up to %s", level, stop.screen.c_str()), program.peakMegabytes(),
               "MB", kMostMegabytes);
    }
}

/// Here the map shows two of its backgrounds at once.
const Measurement kHalfway("MemoryHalfway", [] { measureAt(kLastLevel / 2); });
const Measurement kAtTheEnd("MemoryAtTheEnd", [] { measureAt(kLastLevel); });

} // namespace
} // namespace hexpot::bench
