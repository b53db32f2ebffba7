#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

    /// Fills it with links to every file of another folder, so that a test may put a file of its own in the place
    /// of any of them and leave the other folder as it was.
    void linkTo(const std::string& folder) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string copy = *this / entry.path().lexically_relative(folder).string();
            if (entry.is_directory()) {
                std::filesystem::create_directories(copy);
            } else {
                std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), copy);
            }
        }
    }

    /// Puts a file of its own in the place of a link, or of a file, with what `change` makes of its bytes.
    template <class Change>
    void replace(const std::string& name, const Change& change) const {
        std::ifstream file(*this / name, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        std::filesystem::remove(*this / name);
        write(name, change(bytes));
    }

private:
    std::string m_path;
};

} // namespace hexpot
