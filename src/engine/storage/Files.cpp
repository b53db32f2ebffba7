#include "engine/storage/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

Files::Files(std::string contentFolder, std::string writableFolder)
    : m_contentFolder(std::move(contentFolder)),
      m_writableFolder(std::move(writableFolder)),
      m_searchPaths{m_contentFolder} {}

void Files::prependSearchPath(const std::string& folder) {
    m_searchPaths.insert(m_searchPaths.begin(), (fs::path(m_contentFolder) / folder).string());
}

std::string Files::fullPath(const std::string& name) const {
    for (const std::string& folder : m_searchPaths) {
        const fs::path path = fs::path(folder) / name;
        if (std::error_code error; fs::is_regular_file(path, error)) {
            return path.string();
        }
    }
    return {};
}

std::optional<std::string> Files::read(const std::string& name) const {
    const std::ifstream stream(fullPath(name), std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

} // namespace engine
