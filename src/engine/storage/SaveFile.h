#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/Database.h"

namespace engine {

/// What became of a damaged save that was found at the start.
struct SaveRescue {
    /// Of the keys that the damaged file still shows, those whose values could be read.
    std::size_t keysFound = 0;
    std::size_t keysRescued = 0;
    /// Whether the table or its index could be read to its end, so that the keys found are all the keys it held:
    /// a file cut short, or damaged in both, may have lost others unseen.
    bool foundAll = false;
    /// Where the damaged file was kept; empty until the new one has been begun.
    std::string keptAs;
};

/// The SQLite file behind the Store, and all that can go wrong with it. A file whose values could not be read is
/// never written to: it is renamed, and a new one begun with whatever could be rescued from it.
class SaveFile {
public:
    /// Throws std::runtime_error, with a line naming the folder and the reason, when the folder cannot be made,
    /// opened or written, or when another process holds it.
    explicit SaveFile(std::filesystem::path folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// To be called once, before any write. Throws std::runtime_error, with a line for the player, when a file that
    /// is not damaged cannot be read.
    StoredValues read();
    /// Writes the values of these keys in one transaction, or all values if the file is new. The first failure
    /// after a success is logged, and so is the next success.
    bool write(const StoredValues& values, const std::set<std::string>& keys);

    /// Set when the file found at the start was damaged.
    const std::optional<SaveRescue>& rescue() const { return m_rescue; }
    /// Whether the last write failed.
    bool isFailing() const { return m_failing; }

private:
    void lockFolder();
    /// Whether the folder that is locked, or the file that is open, is no longer the one that the path names: it has
    /// been removed, renamed or replaced since.
    bool hasMoved() const;
    void letGoOfThePlace();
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
    bool m_failing = false;
    std::optional<SaveRescue> m_rescue;
};

} // namespace engine
