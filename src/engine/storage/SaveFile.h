#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/Database.h"

namespace engine {

/// The SQLite file behind the Store, and all that can go wrong with it. A file whose values could not be read is
/// never written to: it is renamed, and a new one begun.
class SaveFile {
public:
    /// Throws std::runtime_error when another process holds the folder.
    explicit SaveFile(std::filesystem::path folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// To be called once, before any write.
    StoredValues read();
    /// Writes the values of these keys in one transaction, or all values if the file is new. The first failure is
    /// logged.
    bool write(const StoredValues& values, const std::set<std::string>& keys);

private:
    void lockFolder();
    void connect();
    void setAside();
    void giveUpForNow(const char* reason);

    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    int m_lock = -1;
    std::unique_ptr<Database> m_database;
    /// Whether the file on disk is one that we have read or made.
    bool m_known = false;
    bool m_needsAllValues = false;
    bool m_failureReported = false;
};

} // namespace engine
