// The longest frames: in the course of a level, and on the way from one screen to another.

#include <algorithm>
#include <array>
#include <set>

#include "Figures.h"
#include "TimedGame.h"
#include "autoplay/Game.h"
#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/MapSteps.h"
#include "engine/core/Log.h"
#include "screens/map/SelectLevel.h"
#include "screens/play_ui/WyxGameOver.h"

namespace hexpot::bench {
namespace {

using autoplay::PlayerKind;

constexpr double kLongestFrame = 8;
/// The frames that count as the change of screen, from the first of the new one: what it loads ahead comes later.
constexpr std::ptrdiff_t kFramesOfAChange = 30;
/// Long enough for the map to load all that it wants, and so to push out what a level needs.
constexpr float kSecondsOnMap = 2;
constexpr float kSecondsToLeave = 5;

/// Every tip and every unlock, all four modes, and boards from all over the map, with the deepest.
constexpr std::array kLevels{1, 2, 5, 8, 10, 11, 15, 20, 25, 34, 60, 85, 100, 125, 145, 150, 175, 190, 200};

/// The first frames of a new screen.
struct Change {
    Cost longest;
    int framesThatWaited = 0;
};

/// The frames of the screen that is left, up to the new one; and the first frames of that one.
struct Frames {
    std::vector<Frame>::const_iterator first;
    std::vector<Frame>::const_iterator entry;
    std::vector<Frame>::const_iterator end;
};

Frames around(const std::vector<Frame>& frames) {
    const auto entry = std::ranges::find_if(frames, &Frame::opensScene);
    if (entry == frames.end()) {
        throw DriverError("the screen has not changed");
    }
    return {frames.begin(), entry, frames.end()};
}

Change changeIn(const std::vector<Frame>& frames) {
    const auto [first, entry, end] = around(frames);
    Change change;
    for (auto frame = entry; frame != end && frame - entry < kFramesOfAChange; ++frame) {
        change.longest.wall = std::max(change.longest.wall, frame->ownWork.wall);
        change.longest.thread = std::max(change.longest.thread, frame->ownWork.thread);
        change.framesThatWaited += frame->texturesFetched > 0 ? 1 : 0;
    }
    return change;
}

Change changeIn(TimedGame& game) {
    return changeIn(game.takeFrames());
}

/// A save that stands at the level, with music on, so that the game launches as a player's would.
void saveAt(const TempFolder& save, int level) {
    const GameDriver game(StartAt::Title, {.saveFolder = save.path()});
    standAt(level);
    playerData().setVoiceSwitch(true);
}

/// At once, as a player may.
void goToMapFromTitle(TimedGame& game) {
    game.tap("Button_start");
    game.wait(kSecondsOnMap);
}

/// Each game is a fresh launch, in which every effect, sound and dialog is used for the first time.
const Measurement kLevelFrames("LevelFrames", [] {
    std::vector<Cost> costs;
    Cost worst;
    int texturesFetched = 0;
    std::set<std::string> waits;
    std::string worstGame;
    for (const int level : kLevels) {
        for (const PlayerKind player : {PlayerKind::Skilled, PlayerKind::Random}) {
            const autoplay::Game plan{.level = level, .player = player};
            const TempFolder save;
            saveAt(save, level);
            TimedGame game(Canvas::Method::Best, save.path());
            goToMapFromTitle(game);
            if (!autoplay::play(game, plan).isSound) {
                throw DriverError("the game has gone wrong: " + describe(plan));
            }
            for (const Frame& frame : game.takeFrames()) {
                if (frame.isInLevel && !frame.opensScene) {
                    texturesFetched += frame.texturesFetched;
                    for (const std::string& file : frame.waitedFor) {
                        waits.insert(formatted("%s (%s)", file.c_str(), describe(plan).c_str()));
                    }
                    costs.push_back(frame.ownWork);
                    if (frame.ownWork.wall > worst.wall) {
                        worst = frame.ownWork;
                        worstGame = describe(plan);
                    }
                }
            }
        }
    }
    report(formatted("Longest of %zu frames in levels, by the thread's time", costs.size()),
           std::ranges::max(costs, {}, &Cost::thread).thread, "ms", kLongestFrame);
    report(formatted("  longest by the clock on the wall (%s)", worstGame.c_str()), worst.wall, "ms");
    report("  textures that a frame had to wait for", texturesFetched, "", 0);
    for (const std::string& wait : waits) {
        report("    " + wait, 1, "");
    }
    std::ranges::sort(costs, {}, &Cost::wall);
    report("  999 in 1000 are shorter than", costs[costs.size() * 999 / 1000].wall, "ms");
});

void reportEntry(const char* what, int level, const Change& change) {
    report(formatted(what, level), change.longest.thread, "ms", kLongestFrame);
    // A busy machine stretches the wall's time several times over, and the thread's hardly at all.
    report("  its longest frame by the clock on the wall", change.longest.wall, "ms");
    report("  frames that waited for a texture", change.framesThatWaited, "", 0);
}

void reportEntry(const char* what, int level, TimedGame& game) {
    reportEntry(what, level, changeIn(game));
}

void reportEntry(const char* what, int level, const std::vector<Frame>& frames) {
    reportEntry(what, level, changeIn(frames));
}

/// At level 100 the map shows two of its backgrounds at once; 145 and 190 are the deepest boards.
const Measurement kEntries("Entries", [] {
    for (const int level : {kLastLevel / 2, 145, 190, kLastLevel}) {
        const TempFolder save;
        saveAt(save, level);
        TimedGame game(Canvas::Method::Best, save.path());
        goToMapFromTitle(game);
        reportEntry("Entering the map at level %d from the title, by the thread's time", level, game);

        game.takeFrames();
        // As soon as it takes the tap, while the level's sheets are still being got ready.
        openLevel(game, level);
        game.tap("star_button");
        game.waitFor("the level", [&] { return game.find<WyxGameScene>(); });
        game.waitForPlay();
        const std::vector<Frame> frames = game.takeFrames();
        const Frames dialog = around(frames);
        Change shown;
        for (auto frame = dialog.first; frame != dialog.entry; ++frame) {
            shown.longest.thread = std::max(shown.longest.thread, frame->ownWork.thread);
            shown.framesThatWaited += frame->texturesFetched > 0 ? 1 : 0;
        }
        report(formatted("The dialog of level %d, tapped at once: its longest frame, by the thread's time", level),
               shown.longest.thread, "ms", kLongestFrame);
        report("  its frames that waited for a texture", shown.framesThatWaited, "", 0);
        reportEntry("Entering level %d from the map, by the thread's time", level, frames);

        // The settings, the pause, the failed popup, the map.
        for (const char* button : {"Image_set_button", "Button_exit", "Button_exit", "Button_exit"}) {
            game.tap(button);
            game.wait(kSecondsToLeave);
        }
        reportEntry("Entering the map from level %d, by the thread's time", level, game);
    }
});

/// A player who quits from the pause and taps through the failed popup as soon as it takes a tap. The map's pictures
/// are decoded ahead only from the quitting on: play does not hold them.
const Measurement kHastyLeaving("HastyLeaving", [] {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    for (const int level : {kLastLevel / 2, kLastLevel}) {
        const TempFolder save;
        saveAt(save, level);
        TimedGame game(Canvas::Method::Best, save.path());
        goToMapFromTitle(game);
        openLevel(game, level);
        game.tap("star_button");
        game.waitFor("the level", [&] { return game.find<WyxGameScene>(); });
        game.waitForPlay();
        game.wait(kSecondsToLeave);
        const double heldInPlay = static_cast<double>(game.textureBytes()) / (1 << 20);
        game.tap("Image_set_button");
        game.wait(1);
        game.tap("Button_exit");
        game.wait(1);
        game.takeFrames();
        game.tap("Button_exit");
        game.waitFor("the failed popup to take a tap",
                     [&] { return game.find<WyxGameOver>() && game.tryTap("Button_exit"); });
        const auto tapped = std::chrono::steady_clock::now();
        game.waitFor("the map", [&] { return game.find<SelectLevel>(); });
        const Milliseconds toMap = std::chrono::steady_clock::now() - tapped;
        game.wait(1);
        reportEntry("Entering the map from level %d, its failed popup tapped at once, by the thread's time", level,
                    game);
        report("  from the tap to the map, by the clock on the wall", toMap.count(), "ms");
        report("  textures held in play", heldInPlay, "MB");
    }
});

} // namespace
} // namespace hexpot::bench
