#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/HexpotApplication.h"
#include "contentlist/ContentList.h"
#include "desktop/DesktopHost.h"
#include "desktop/Ending.h"
#include "desktop/LogFile.h"
#include "engine/Engine.h"
#include "engine/backend/Allocator.h"
#include "engine/backend/Folders.h"
#include "engine/backend/Speakers.h"
#include "engine/backend/Window.h"

namespace hexpot {
namespace {

constexpr const char* kProgramName = "hexpot";
constexpr int kUsageError = 2;

struct Settings {
    std::string content = (std::filesystem::path(executableFolder()).parent_path() / "share" / kProgramName).string();
    std::string save = userDataFolder(kProgramName);
    std::string state = userStateFolder(kProgramName);
    long videoPause = kDefaultVideoPause.count();
};

/// Throws when the game cannot be played; otherwise ends the process.
[[noreturn]] void play(const Settings& settings, Ending& ending) {
    if (settings.save.empty()) {
        throw std::runtime_error(
            "there is no folder to save progress in: --save-dir is empty, or neither HOME nor XDG_DATA_HOME is set; "
            "name one with --save-dir");
    }
    // The bake writes the list last, and the engine holds the content to it.
    if (!std::filesystem::exists(std::filesystem::path(settings.content) / contentlist::ContentList::kFileName)) {
        throw std::runtime_error("the game's content is not in " + settings.content +
                                 ", or was not baked to the end; name its folder with --assets");
    }
    const LogFile log(settings.state);
    Engine engine({settings.content, settings.save, openSpeakers});
    Window window(kGameName, HexpotApplication::kGlAttributes);
    {
        const Ending::Armed armed = ending.arm(window);
        window.setIcon("title/icon.png");
        connectDesktopHost(std::chrono::seconds(settings.videoPause));
        if (!engine.launch(createApplication())) {
            throw std::runtime_error("the game could not start");
        }
        window.run();
        // The end costs only what it must: the save. The system frees the memory, and the display server the window.
        window.end();
    }
}

int run(int argc, char** argv, Ending& ending) {
    Settings settings;
    CLI::App commandLine("A bubble shooter in a moonlit forest.", kProgramName);
    commandLine.add_option("--save-dir", settings.save, "Where progress is saved")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--assets", settings.content, "Where the baked content is")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine
        .add_option("--video-pause", settings.videoPause,
                    "Seconds after a rewarded video before the next one is ready, as with an advert network")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    commandLine.set_version_flag("--version", std::string(kGameName) + " " + HEXPOT_VERSION);
    const std::string logPlace = settings.state.empty() ? "" : settings.state + "/" + LogFile::kName;
    commandLine.footer(logPlace.empty() ? "The terminal shows the log's warnings."
                                        : "The log goes to " + logPlace + ", and the one before is kept as " +
                                              logPlace + ".old; the terminal shows only its warnings.");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << kProgramName << ": " << error.what() << " (try --help)\n";
        return kUsageError;
    }
    returnLargeBlocksToSystem();
    play(settings, ending);
}

} // namespace
} // namespace hexpot

int main(int argc, char** argv) {
    // The GL library writes its cache of built shaders on a thread of the least priority, and a process ends only
    // once every thread has: on a busy processor that thread can wait seconds for its turn to end, with the memory
    // taken back at that priority. The game's few shaders are quickly built again. First, before any other thread.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    hexpot::Ending ending;
    try {
        return hexpot::run(argc, argv, ending);
    } catch (const std::exception& error) {
        std::cerr << hexpot::kProgramName << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
