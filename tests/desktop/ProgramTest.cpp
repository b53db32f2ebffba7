#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/desktop/RunningProgram.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/scene/Bitmap.h"
#include "engine/storage/Store.h"
#include "screens/play_ui/ClippingLayer.h"
#include "screens/shop/Brewing.h"
#include "support/SaveFiles.h"

namespace hexpot {
namespace {

using engine::decodeImage;
using engine::Store;
using testing::HasSubstr;

/// Starts a program, waits for its title to have loaded, and closes it.
Outcome openAndClose(const std::string& command) {
    const Look title = [] {
        GameDriver rehearsal(StartAt::Title);
        return Look(rehearsal, *rehearsal.widget("Button_start"));
    }();
    RunningProgram program(command);
    program.waitUntil("the title", [&] { return program.shows(title); });
    return program.close();
}

/// The way into the first level, as the game without a window shows it.
struct FirstShot {
    Look start, level, play, tip, spotlight, shotsBefore, shotsAfter;
};

FirstShot rehearseFirstShot() {
    LevelDriver game(StartAt::Title);
    const Look start = lookAndTap(game, game.widget("Button_start"));
    const Look level = lookAndTap(game, levelButton(game, kFirstLevel));
    const Look play = lookAndTap(game, game.widget("star_button"));

    game.waitFor(
        "the tip", [&] { return game.find<ClippingLayer>() != nullptr; }, 30);
    const Rect hole = *game.find<ClippingLayer>()->hitRect();
    game.wait(2);
    const Look tip(game, *game.widget("change_world"));
    const Look spotlight(game, hole);
    const Widget& counter = *game.widget("AtlasLabel_ball_number");
    game.press(hole.centre());
    game.step();
    const Look shotsBefore(game, counter);
    game.release(hole.centre());
    game.settle();
    return {start, level, play, tip, spotlight, shotsBefore, Look(game, counter)};
}

TEST(ProgramTest, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--save-dir DIR"}, {"--version", "Hexpot 1."}}) {
        const Outcome outcome = runShell(std::string("env -u DISPLAY \"$HEXPOT\" ") + option);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

TEST(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    const TempFolder save;
    const std::pair<const char*, const char*> cases[] = {
        {"--fullscreen", "--fullscreen"}, {"--assets", "--assets"}, {"--assets /nowhere", "/nowhere"}, {"", "display"}};
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome =
            runShell("env -u DISPLAY -u WAYLAND_DISPLAY \"$HEXPOT\" --save-dir " + save.path() + " " + arguments);
        EXPECT_GT(outcome.exitCode, 0) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    // Else it would play on, and keep nothing.
    for (const char* nowhere : {"\"$HEXPOT\" --save-dir ''", "env -u HOME -u XDG_DATA_HOME \"$HEXPOT\""}) {
        const Outcome outcome = runShell(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + nowhere);
        EXPECT_GT(outcome.exitCode, 0) << nowhere;
        EXPECT_THAT(outcome.output, HasSubstr("--save-dir"));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

// Root may write anywhere, so the folders that it may not write are a read-only mount, and those of root as the
// game sees them when it runs as nobody.
TEST(ProgramTest, AFolderThatCannotBeWrittenIsRefusedInOneLine) {
    const TempFolder root;
    std::filesystem::permissions(root.path(), std::filesystem::perms{0755});
    root.write("plain", "");
    root.write("mounted/save.db", "");
    root.write("private/save.db", "");
    std::filesystem::permissions(root / "private", std::filesystem::perms{0700});
    root.write("state/.keep", "");
    std::filesystem::permissions(root / "state", std::filesystem::perms{0777});
    const std::string asNobody =
        "env XDG_STATE_HOME=" + root / "state" + " setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const std::string mounted = root / "mounted";
    const std::string readOnly = "unshare --mount sh -c 'mount --bind " + mounted + " " + mounted +
                                 " && mount -o remount,bind,ro " + mounted + " && exec \"$0\" \"$@\"' ";
    // Links to a disk that is not plugged in, from the folder itself or from one above it.
    std::filesystem::create_symlink(root / "unplugged/hexpot", root / "linked");
    std::filesystem::create_symlink(root / "unplugged/share", root / "linked-above");
    const std::string nowhere = ", which is not there";
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", root / "linked", "it links to " + root / "unplugged/hexpot" + nowhere},
        {"", root / "linked-above/hexpot", root / "linked-above links to " + root / "unplugged/share" + nowhere},
        {"", root / "plain", "it is a file, not a folder"},
        {"", root / "plain/hexpot", "Not a directory"},
        {readOnly, mounted, "Read-only file system"},
        {asNobody, root / "private", "Permission denied"},
        {asNobody, root / "private/hexpot", "Permission denied"},
        {asNobody, root.path() + "/hexpot", "Permission denied"},
    };
    for (const auto& [prefix, folder, reason] : cases) {
        const Outcome outcome =
            runShell("env -u DISPLAY -u WAYLAND_DISPLAY " + prefix + "\"$HEXPOT\" --save-dir " + folder);
        EXPECT_EQ(outcome.exitCode, 1) << folder;
        EXPECT_EQ(outcome.output, "hexpot: cannot save progress in " + folder + ": " + reason + "\n");
    }
    EXPECT_EQ(std::filesystem::file_size(root / "private/save.db"), 0U);
}

TEST(ProgramTest, TheLogGoesToTheStateFolderAndTheTerminalShowsOnlyItsWarnings) {
    const TempFolder state;
    const TempFolder save;
    save.write("save.db", "This was never a database.");
    const std::string command = "env XDG_STATE_HOME=" + state.path() + " \"$HEXPOT\" --save-dir " + save.path();
    const Outcome first = openAndClose(command);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("kept as"));
    for (const char* line : {"BUBBLE_SAVE_ID==", "loading ", "path-->"}) {
        EXPECT_THAT(first.output, testing::Not(HasSubstr(line)));
    }
    const auto read = [&](const std::string& name) {
        std::ifstream file(state / ("hexpot/" + name));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string log = read("hexpot.log");
    EXPECT_THAT(log, HasSubstr("kept as"));
    EXPECT_THAT(log, HasSubstr("path-->" + save.path()));
    EXPECT_THAT(log, HasSubstr("loading 13"));

    EXPECT_EQ(openAndClose(command).exitCode, 0);
    EXPECT_THAT(read("hexpot.log.old"), HasSubstr("kept as"));
    EXPECT_THAT(read("hexpot.log"), testing::Not(HasSubstr("kept as")));
}

/// Clicks from the title to the end of the first shot, with something done on the map before its level is clicked.
void playToTheFirstShot(RunningProgram& program, const FirstShot& way, const std::function<void()>& onTheMap = {}) {
    program.clickWhenShown("the title", way.start);
    program.waitUntil("the map", [&] { return program.shows(way.level); });
    if (onTheMap) {
        onTheMap();
    }
    program.click(way.level);
    program.clickWhenShown("the level's dialog", way.play);
    program.waitUntil("the tip", [&] {
        // The button takes no click until the level has been read.
        if (program.shows(way.play)) {
            program.click(way.play);
        }
        return program.shows(way.tip);
    });
    program.click(way.spotlight);
    program.waitUntil("one shot fewer", [&] { return program.showsRatherThan(way.shotsAfter, way.shotsBefore); });
}

// A pipe that nothing reads, in the log's place, and that cannot be moved aside for a folder of the same name there.
TEST(ProgramTest, APipeInTheLogsPlaceHoldsNothingUp) {
    const TempFolder state;
    const TempFolder save;
    state.write("hexpot/hexpot.log.old/kept", "");
    ASSERT_EQ(mkfifo((state / "hexpot/hexpot.log").c_str(), 0600), 0);
    const Outcome outcome =
        openAndClose("env XDG_STATE_HOME=" + state.path() + " \"$HEXPOT\" --save-dir " + save.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("cannot write the log"));
}

TEST(ProgramTest, ClicksLeadFromTheTitleToTheFirstShot) {
    const FirstShot way = rehearseFirstShot();
    const TempFolder save;
    RunningProgram program("\"$HEXPOT\" --save-dir " + save.path());
    playToTheFirstShot(program, way);

    const Outcome outcome = program.close();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("bad content")));
    const GameDriver later(StartAt::EmptyScene, {.saveFolder = save.path()});
    EXPECT_EQ(playerData().getLife(), playerData().getMaxPower() - 1);
}

// A folder that even the system's administrator has made unchangeable under the running game refuses its writes and
// nothing more: the player plays on into a level, and the life that it took is saved as soon as the folder is back.
TEST(ProgramTest, ASaveFolderMadeImmutableOnTheMapStopsNoPlayAndSavesOnceItIsBack) {
    const FirstShot way = rehearseFirstShot();
    const TempFolder save;
    const struct Thaw {
        const std::string& folder;
        ~Thaw() { makeImmutable(folder, false); }
    } thaw{save.path()};
    RunningProgram program("\"$HEXPOT\" --save-dir " + save.path());
    bool immutable = false;
    playToTheFirstShot(program, way, [&] { immutable = makeImmutable(save.path(), true); });
    if (!immutable) {
        program.close();
        GTEST_SKIP() << "this process may not make a folder immutable";
    }
    makeImmutable(save.path(), false);
    const auto savedLives = [&] {
        return savedRows(save.path(), "SELECT value FROM kv WHERE key = 'INT_INT_HEART_NUM'");
    };
    // A new player's ten lives, less the one that the level took.
    program.waitUntil("the life saved", [&] { return savedLives() == std::vector<std::string>{"9"}; });

    const Outcome outcome = program.close();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("cannot write the save"));
}

TEST(ProgramTest, ClosingTheWindowSavesWhatWasOnlyInMemory) {
    const TempFolder save;
    const Outcome outcome = openAndClose("\"$HEXPOT\" --save-dir " + save.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;

    // On the title nothing but the shut-down writes the gate notices.
    EXPECT_EQ(Store(save.path()).getInt("INT_INT_SHOW_FLAG_NUM", -1), 0);
}

TEST(ProgramTest, ADamagedSaveIsKeptAndThePlayerIsTold) {
    const TempFolder save;
    save.write("save.db", "This was never a database.");
    const Outcome outcome = openAndClose("\"$HEXPOT\" --save-dir " + save.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("kept as " + save / "save.db.damaged"));
}

TEST(ProgramTest, DamagedContentIsNamedInOneLineAndANeededFileKeepsItFromStarting) {
    const TempFolder content;
    const TempFolder save;
    content.linkTo(bakedContentFolder());
    const auto firstHalf = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    // The same length, as a bad sector leaves a file.
    const auto spoilt = [](const std::string& original) {
        std::string bytes = original;
        bytes[bytes.size() / 2] = static_cast<char>(~bytes[bytes.size() / 2]);
        return bytes;
    };
    const std::string command = "\"$HEXPOT\" --assets " + content.path() + " --save-dir " + save.path();
    for (const auto& [name, fault] : {std::pair{"LevelData/Level_005.csv", "it has "},
                                      std::pair{"UI_Layout/GameWin_1.json", "other bytes than were baked"}}) {
        content.replace(name, std::string(fault).starts_with("it has") ? +firstHalf : +spoilt);
        // With a display to open a window on, were it not refused.
        const VirtualDesktop desktop;
        const Outcome refused = runShell(command);
        EXPECT_EQ(refused.exitCode, EXIT_FAILURE);
        EXPECT_THAT(refused.output, HasSubstr(std::string("is damaged: ") + name + ": " + fault));
        EXPECT_EQ(std::ranges::count(refused.output, '\n'), 1) << refused.output;
        std::filesystem::remove(content / name);
        std::filesystem::create_symlink(bakedContentFolder() + "/" + name, content / name);
    }
    content.replace("sfx_click_generic.mp3", firstHalf);
    // A picture is checked as it is decoded, here the window's icon, and drawn as nothing.
    content.replace("title/icon.png", spoilt);
    const Outcome played = openAndClose(command);
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_THAT(played.output, HasSubstr("sfx_click_generic.mp3: it has "));
    EXPECT_THAT(played.output, HasSubstr("the game plays on without it\n"));
    EXPECT_THAT(played.output, HasSubstr("title/icon.png: other bytes than were baked"));
    EXPECT_EQ(std::ranges::count(played.output, '\n'), 2) << played.output;
}

/// Sets the program's wall clock alone, as a manual change or a network time correction does: libfaketime reads the
/// offset from the file at every call, and leaves the monotonic clocks (the boot time among them) alone. A sanitized
/// program is told to let a library come before its own runtime.
std::string withWallClockFrom(const TempFolder& folder) {
    return "env LD_PRELOAD=\"$(echo /usr/lib/*/faketime/libfaketime.so.1)\" FAKETIME_DONT_FAKE_MONOTONIC=1 "
           "FAKETIME_NO_CACHE=1 FAKETIME_TIMESTAMP_FILE=" +
           folder / "offset" + " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\" ";
}

TEST(ProgramTest, TheWallClockSetBackADayAndRightAgainUnderTheRunningGameMovesNoWait) {
    const TempFolder save;
    const TempFolder clock;
    clock.write("offset", "+0");
    const auto systemClock =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    TimeStamp lifeClock = 0;
    TimeStamp brewStart = 0;
    const auto [title, map] = [&] {
        GameDriver game(StartAt::Title, {.saveFolder = save.path(), .clock = systemClock});
        standAt(36);
        BubbleDataMgr& player = playerData();
        player.setLife(3);
        player.setLastTime(lifeClock = BubbleDataMgr::getCurrentTime() - 300);
        player.setMagic1(0);
        player.setRedNumber(80);
        EXPECT_TRUE(startBrew(Potion::Red));
        player.setStartMagic(brewStart = BubbleDataMgr::getCurrentTime() - 600);
        const Look start = lookAndTap(game, game.widget("Button_start"));
        game.waitToSee<SelectLevel>("the map");
        return std::pair{start, Look(game, *game.widget("addGold_Button"))};
    }();

    RunningProgram program(withWallClockFrom(clock) + "\"$HEXPOT\" --save-dir " + save.path());
    program.clickWhenShown("the title", title);
    program.waitUntil("the map", [&] { return program.shows(map); });
    for (const char* offset : {"-1d", "+0"}) {
        clock.write("offset", offset);
        // The map ticks five times a second.
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    const Outcome outcome = program.close();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;

    const GameDriver later(StartAt::EmptyScene, {.saveFolder = save.path(), .clock = systemClock});
    EXPECT_EQ(playerData().getLife(), 3);
    EXPECT_EQ(playerData().getLastLifeTime(), lifeClock);
    EXPECT_EQ(playerData().getStartMagic(), brewStart);
}

TEST(ProgramTest, ItsDesktopEntryStartsItFromAnyPrefix) {
    const TempFolder home;
    const std::string prefix = home / "my games";
    ASSERT_EQ(runShell(HEXPOT_INSTALL_COMMAND " --prefix '" + prefix + "'").exitCode, 0);
    EXPECT_TRUE(decodeImage(prefix + "/share/icons/hicolor/128x128/apps/hexpot.png"));

    const std::string entry = "'" + prefix + "/share/applications/hexpot.desktop'";
    EXPECT_EQ(runShell("desktop-file-validate " + entry).output, "");
    const std::string command = runShell("sed -n 's/^Exec=//p' " + entry + " | tr -d '\\n'").output;
    EXPECT_THAT(runShell(command + " --help").output, HasSubstr(prefix + "/share/hexpot"));

    const Outcome outcome = openAndClose(command + " --save-dir " + home.path());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("bad content")));
}

} // namespace
} // namespace hexpot
