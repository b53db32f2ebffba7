#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// Finds and reads content files by their names below the content folder.
class Files : public Service<Files> {
public:
    Files(std::string contentFolder, std::string writableFolder);

    /// Looks in this folder, relative to the content folder or absolute, before all others.
    void prependSearchPath(const std::string& folder);
    /// Empty when no search path holds the file. An absolute name stands for itself.
    std::string fullPath(const std::string& name) const;
    /// Logs nothing: the caller knows whether a missing file is a fault.
    std::optional<std::string> read(const std::string& name) const;
    const std::string& writablePath() const { return m_writableFolder; }

private:
    std::string m_contentFolder;
    std::string m_writableFolder;
    std::vector<std::string> m_searchPaths;
};

} // namespace engine
