/*
 * Asks SDL for the program's folder and environment variables for the user's; an unset variable
 * reads as an empty path.
 */
#include "engine/backend/Folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/backend/Sdl.h"

namespace engine {
namespace {

std::filesystem::path pathInVariable(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::filesystem::path userFolder(const char* variable, const char* inHome, const std::string& name) {
    // The XDG rules say to ignore a relative path.
    if (const std::filesystem::path set = pathInVariable(variable); set.is_absolute()) {
        return set / name;
    }
    const std::filesystem::path home = pathInVariable("HOME");
    // Joined to an empty home, the result would be a relative path such as .local/share/name,
    // under the working directory.
    return home.empty() ? "" : home / inHome / name;
}

} // namespace

std::string executableFolder() {
    const std::unique_ptr<char, void (*)(void*)> withSlash(SDL_GetBasePath(), SDL_free);
    // SDL's path ends in a separator, so parent_path takes off only that: /opt/game/ becomes
    // /opt/game.
    return withSlash ? std::filesystem::path(withSlash.get()).parent_path() : ".";
}

std::string userDataFolder(const std::string& name) {
    return userFolder("XDG_DATA_HOME", ".local/share", name);
}

std::string userStateFolder(const std::string& name) {
    return userFolder("XDG_STATE_HOME", ".local/state", name);
}

} // namespace engine
