#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "driver/TempFolder.h"

// For tests that tamper with a save folder.
namespace hexpot {

inline std::string contentsOf(const std::string& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

/// Runs SQL on the SQLite file as another program would, and returns all the fields that it yields.
inline std::vector<std::string> sqlOn(const std::string& file, const char* statements) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    std::vector<std::string> fields;
    const auto keep = [](void* list, int count, char** row, char**) {
        std::transform(row, row + count, std::back_inserter(*static_cast<std::vector<std::string>*>(list)),
                       [](const char* field) { return std::string(field ? field : "NULL"); });
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(connection, statements, keep, &fields, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
    return fields;
}

/// What a query yields of the save in the folder, even while a game holds it, which no other connection may open
/// then: it runs on a copy of the file and its log, which between two of the game's commits are the save as it is.
/// Nothing when there is no save.
inline std::vector<std::string> savedRows(const std::string& folder, const char* query) {
    if (!std::filesystem::exists(folder + "/save.db")) {
        return {};
    }
    const TempFolder copy;
    for (const char* name : {"save.db", "save.db-wal"}) {
        if (std::filesystem::exists(folder + "/" + name)) {
            copy.write(name, contentsOf(folder + "/" + name));
        }
    }
    return sqlOn(copy / "save.db", query);
}

/// Sets or clears the flag that keeps even the system's administrator from changing a file or a folder, on the folder
/// and on each of its files. False where this process may not.
inline bool makeImmutable(const std::string& folder, bool immutable) {
    const auto flag = [immutable](const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        int flags = 0;
        bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (file >= 0) {
            close(file);
        }
        return done;
    };
    bool done = true;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder)) {
        done = flag(file.path()) && done;
    }
    return flag(folder) && done;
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
