#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <future>

#include "CloseWindow.h"
#include "driver/TempFolder.h"
#include "engine/scene/Bitmap.h"
#include "engine/storage/Store.h"
#include "support/Desktop.h"

namespace hexpot {
namespace {

using engine::decodeImage;
using engine::Store;
using testing::HasSubstr;

struct Outcome {
    int exitCode = -1;
    std::string output;
};

/// Runs a shell command in which $HEXPOT is the real program.
Outcome runShell(const std::string& command) {
    const std::string line = "export HEXPOT='" HEXPOT_PROGRAM "' SDL_AUDIODRIVER=dummy; exec 2>&1; " + command;
    FILE* pipe = popen(line.c_str(), "r");
    Outcome outcome;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        outcome.output += static_cast<char>(c);
    }
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// Starts a program on a virtual desktop, lets its window show for some seconds, and closes it as a player would.
Outcome openAndClose(const std::string& command, int seconds) {
    const VirtualDesktop desktop;
    auto game = std::async(std::launch::async, runShell, "timeout -s KILL 60 " + command);
    const Outcome window = runShell("timeout 60 xdotool search --sync --onlyvisible --name '^Hexpot$' && sleep " +
                                    std::to_string(seconds));
    if (window.exitCode == 0) {
        closeWindow(std::stoul(window.output));
    }
    return game.get();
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
}

TEST(ProgramTest, ClosingTheWindowSavesWhatWasOnlyInMemory) {
    const TempFolder save;
    const Outcome outcome = openAndClose("\"$HEXPOT\" --save-dir " + save.path(), 1);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;

    // On the title nothing but the shut-down writes the gate notices.
    EXPECT_EQ(Store(save.path()).getInt("INT_INT_SHOW_FLAG_NUM", -1), 0);
}

TEST(ProgramTest, ADamagedSaveIsKeptAndThePlayerIsTold) {
    const TempFolder save;
    save.write("save.db", "This was never a database.");
    const Outcome outcome = openAndClose("\"$HEXPOT\" --save-dir " + save.path(), 1);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("kept as " + save / "save.db.damaged"));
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

    const Outcome outcome = openAndClose(command + " --save-dir " + home.path(), 3);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("bad content")));
}

} // namespace
} // namespace hexpot
