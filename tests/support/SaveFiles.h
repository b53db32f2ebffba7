#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// For tests that tamper with a save folder.
namespace hexpot {

inline std::string contentsOf(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

/// While it lives, no file can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit none{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, the folder and its files can only be read. Root heeds no permissions, so it turns into nobody.
class ReadOnly {
public:
    explicit ReadOnly(std::string folder) : m_folder(std::move(folder)) {
        permit(std::filesystem::perms{0555});
        EXPECT_EQ(seteuid(m_user == 0 ? kNobody : m_user), 0);
    }
    ~ReadOnly() {
        EXPECT_EQ(seteuid(m_user), 0);
        permit(std::filesystem::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;

    void permit(std::filesystem::perms permissions) const {
        std::filesystem::permissions(m_folder, permissions);
        for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(m_folder)) {
            std::filesystem::permissions(file, permissions);
        }
    }

    std::string m_folder;
    uid_t m_user = geteuid();
};

} // namespace hexpot
