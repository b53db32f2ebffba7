#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace hexpot {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() : m_path(std::filesystem::temp_directory_path() / "hexpot-XXXXXX") {
        if (!mkdtemp(m_path.data())) {
            throw std::runtime_error("cannot make " + m_path);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << text;
    }

private:
    std::string m_path;
};

} // namespace hexpot
