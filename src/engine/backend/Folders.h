#pragma once

#include <string>

namespace engine {

/// The folder that holds the running program.
std::string executableFolder();
/// `$XDG_DATA_HOME/<name>`, or else `~/.local/share/<name>`; empty when the user has neither.
std::string userDataFolder(const std::string& name);
/// `$XDG_STATE_HOME/<name>`, or else `~/.local/state/<name>`; empty when the user has neither.
std::string userStateFolder(const std::string& name);

} // namespace engine
