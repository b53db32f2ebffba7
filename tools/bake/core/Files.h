#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Files in memory: bytes by relative name.
using Files = std::map<std::string, std::string>;

std::string readFile(const fs::path& path);

/// Makes the folders on the way, too.
void writeFile(const fs::path& path, std::string_view bytes);

/// The files at any depth under a folder whose names end in `suffix`, sorted. A missing folder has none.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view suffix = {});

} // namespace bake
