// The peak memory of the real program in a real window, along a way that draws from all of its large textures, and
// along a new player's first way into the game.

#include <optional>
#include <thread>

#include "Figures.h"
#include "data/BubbleDataMgr.h"
#include "driver/desktop/RunningProgram.h"
#include "driver/game/DrawnGame.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Log.h"
#include "screens/play_ui/ClippingLayer.h"
#include "screens/play_ui/NBGuideLayer.h"

namespace hexpot::bench {
namespace {

using namespace std::chrono_literals;

/// A phone's budget for the whole program on any screen, of which a bare window with this driver takes 116.
constexpr double kMostMegabytes = 150;
/// Lets a screen settle, and load what it loads ahead.
constexpr auto kStay = 1s;
constexpr auto kPatience = 3s;
/// Of the aim, in degrees clockwise from straight up.
constexpr std::array kFirstShots{-20.0f, 25.0f};

/// A screen, known by how a part of it looks, and the place that leads on from it: a button, or where a finger
/// aims.
struct Stop {
    std::string screen;
    Look shown;
    std::optional<Look> press{};
    /// Of the textures held there, as a window would hold them.
    double textureMegabytes = 0;

    const Look& leadOn() const { return press ? *press : shown; }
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

/// Plays the way in a game without a window, noting how each screen looks and what it holds.
class Rehearsal {
public:
    explicit Rehearsal(const TempFolder& save) : game(StartAt::Title, todayWith(save)) {}

    void leave(const char* screen, Widget* button) {
        way.push_back({screen, Look(game, *button)});
        game.tap(button);
        game.wait(2);
    }

    /// The screen stays as it is: a shot flies from it, or a tip goes.
    void tapAt(const char* screen, const Look& shown, Vec2 point) {
        way.push_back({screen, shown, Look(game, Rect(point - Vec2{20, 20}, {40, 40}))});
        game.tapAt(point);
        game.settle();
    }

    /// Notes what the screen before the last tap held, once it has stood there a while.
    void noteHeld() { way.back().textureMegabytes = game.heldMegabytes(); }

    DrawnGame game;
    std::vector<Stop> way;
};

std::vector<Stop> rehearse(int level) {
    const TempFolder save;
    makeSave(save, level);
    Rehearsal rehearsal(save);
    DrawnGame& game = rehearsal.game;
    const auto leave = [&](const char* screen, const char* button) {
        rehearsal.game.wait(1);
        const double held = game.heldMegabytes();
        rehearsal.leave(screen, game.widget(button));
        rehearsal.way.back().textureMegabytes = held;
    };
    leave("the title", "Button_start");
    leave("the map", "addGold_Button");
    leave("the gold shop", "Button_close");
    leave("the map again", "Button_Login");
    leave("the daily gifts", "Button_reward_close");
    game.wait(1);
    const double held = game.heldMegabytes();
    rehearsal.leave("the map once more", levelButton(game, level));
    rehearsal.way.back().textureMegabytes = held;
    leave("the level's dialog", "star_button");
    game.waitForPlay();
    leave("the level", "Image_set_button");
    leave("its settings", "Button_exit");
    leave("its pause", "Button_exit");
    game.wait(3);
    leave("its failed popup", "Button_exit");
    game.wait(1);
    rehearsal.way.push_back(
        {"the map after the level", Look(game, *game.widget("addGold_Button")), {}, game.heldMegabytes()});
    return rehearsal.way;
}

/// A fresh save: the title, the map, the first level with its tip, two more shots, its pause and its result.
std::vector<Stop> rehearseNewPlayer() {
    const TempFolder save;
    Rehearsal rehearsal(save);
    DrawnGame& game = rehearsal.game;
    const auto leave = [&](const char* screen, Widget* button) {
        game.wait(1);
        const double held = game.heldMegabytes();
        rehearsal.leave(screen, button);
        rehearsal.way.back().textureMegabytes = held;
    };
    leave("the title", game.widget("Button_start"));
    leave("the map", levelButton(game, kFirstLevel));
    leave("the first level's dialog", game.widget("star_button"));
    game.waitToSee<NBGuideLayer>("the first tip");
    game.wait(1);
    const Rect screen({}, visibleSize());
    double held = game.heldMegabytes();
    rehearsal.tapAt("the first level with its tip", Look(game, screen),
                    game.find<ClippingLayer>()->hitRect().value().centre());
    rehearsal.way.back().textureMegabytes = held;
    for (const float angle : kFirstShots) {
        game.wait(1);
        held = game.heldMegabytes();
        rehearsal.tapAt("the first level after a shot", Look(game, *game.widget("Image_set_button")),
                        game.aimPoint(angle));
        rehearsal.way.back().textureMegabytes = held;
    }
    leave("the first level", game.widget("Image_set_button"));
    leave("its settings", game.widget("Button_exit"));
    leave("its pause", game.widget("Button_exit"));
    game.wait(3);
    leave("its failed popup", game.widget("Button_exit"));
    game.wait(1);
    rehearsal.way.push_back(
        {"the map after the level", Look(game, *game.widget("addGold_Button")), {}, game.heldMegabytes()});
    return rehearsal.way;
}

/// Clicks again if nothing comes of it: a level takes no click during its opening.
void goOn(RunningProgram& program, const Stop* from, const Stop& to) {
    std::chrono::steady_clock::time_point nextClick;
    program.waitUntil(to.screen, [&] {
        const auto now = std::chrono::steady_clock::now();
        const bool isFirstLook = nextClick == std::chrono::steady_clock::time_point();
        if (!isFirstLook && program.shows(to.shown)) {
            return true;
        }
        if (now >= nextClick) {
            nextClick = now + kPatience;
            if (from && program.shows(from->shown)) {
                program.click(from->leadOn());
            }
        }
        return false;
    });
}

void walk(const std::vector<Stop>& way, const std::string& saveFolder, const std::string& route) {
    RunningProgram program("\"$HEXPOT\" --save-dir " + saveFolder);
    const Stop* before = nullptr;
    for (const Stop& stop : way) {
        goOn(program, std::exchange(before, &stop), stop);
        std::this_thread::sleep_for(kStay);
        report(formatted("Peak memory %s, up to %s", route.c_str(), stop.screen.c_str()), program.peakMegabytes(), "MB",
               kMostMegabytes);
        report("  resident there", program.residentMegabytes(), "MB");
        report("  textures held there", stop.textureMegabytes, "MB");
    }
}

void measureAt(int level) {
    const std::vector<Stop> way = rehearse(level);
    const TempFolder save;
    makeSave(save, level);
    walk(way, save.path(), formatted("at level %d", level));
}

/// Here the map shows two of its backgrounds at once.
const Measurement kHalfway("MemoryHalfway", [] {
    measureAt(kLastLevel / 2);
    const std::vector<Stop> way = rehearseNewPlayer();
    const TempFolder save;
    walk(way, save.path(), "of a new player");
});
const Measurement kAtTheEnd("MemoryAtTheEnd", [] { measureAt(kLastLevel); });

} // namespace
} // namespace hexpot::bench
