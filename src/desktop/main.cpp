#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/HexpotApplication.h"
#include "desktop/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/backend/Folders.h"
#include "engine/backend/Speakers.h"
#include "engine/backend/Window.h"

namespace hexpot {
namespace {

constexpr const char* kProgramName = "hexpot";
constexpr int kUsageError = 2;

struct Folders {
    std::string content = (std::filesystem::path(executableFolder()).parent_path() / "share" / kProgramName).string();
    std::string save = userDataFolder(kProgramName);
};

void play(const Folders& folders) {
    if (!std::filesystem::exists(std::filesystem::path(folders.content) / "pictures.json")) {
        throw std::runtime_error("the game's content is not in " + folders.content + "; name its folder with --assets");
    }
    Engine engine({folders.content, folders.save, openSpeakers});
    Window window(kGameName, HexpotApplication::kGlAttributes);
    window.setIcon("title/icon.png");
    connectDesktopHost();
    if (!engine.launch(createApplication())) {
        throw std::runtime_error("the game could not start");
    }
    window.run();
}

int run(int argc, char** argv) {
    Folders folders;
    CLI::App commandLine("A bubble shooter in a moonlit forest.", kProgramName);
    commandLine.add_option("--save-dir", folders.save, "Where progress is saved")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_option("--assets", folders.content, "Where the baked content is")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.set_version_flag("--version", std::string(kGameName) + " " + HEXPOT_VERSION);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << kProgramName << ": " << error.what() << " (try --help)\n";
        return kUsageError;
    }
    play(folders);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace hexpot

int main(int argc, char** argv) {
    try {
        return hexpot::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << hexpot::kProgramName << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
