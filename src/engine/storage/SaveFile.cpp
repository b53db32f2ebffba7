#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Of a folder that cannot be made, the link on its way that leads nowhere, as to a disk that is not plugged in; the
/// system's own reason would be that the folder exists.
std::optional<std::string> linkToNothingOn(const fs::path& folder) {
    std::error_code unknown;
    for (fs::path place = folder; !place.empty() && place != place.parent_path(); place = place.parent_path()) {
        if (fs::is_symlink(place, unknown) && !fs::exists(place, unknown)) {
            return (place == folder ? std::string("it") : place.string()) + " links to " +
                   fs::read_symlink(place, unknown).string() + ", which is not there";
        }
    }
    return std::nullopt;
}

/// Why the save cannot use this file; empty when it can, or when there is none. Each name must be a plain file that
/// can be written, or nothing at all: a link that leads nowhere, to a disk that is not there, would have the game
/// begin anew and later write that game over the save that the link finds again.
std::string faultOfSaveFile(const std::string& file) {
    struct stat found {};
    if (lstat(file.c_str(), &found) != 0) {
        return errno == ENOENT ? std::string() : std::strerror(errno);
    }
    if (stat(file.c_str(), &found) != 0) {
        std::error_code unknown;
        return errno == ENOENT ? "it links to " + fs::read_symlink(file, unknown).string() + ", which is not there"
                               : std::strerror(errno);
    }
    // Nor is a pipe or a device opened, which could hold the start up or swallow every write.
    if (!S_ISREG(found.st_mode)) {
        return "it is not a plain file";
    }
    const int opened = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (opened < 0) {
        return std::strerror(errno);
    }
    close(opened);
    return {};
}

} // namespace

SaveFile::SaveFile(fs::path folder) : m_folder(std::move(folder)), m_path(m_folder / "save.db") {
    lockFolder();
}

SaveFile::~SaveFile() {
    m_database.reset();
    if (m_lock >= 0) {
        close(m_lock);
    }
}

StoredValues SaveFile::read() {
    std::error_code unknown;
    if (!fs::exists(m_path, unknown)) {
        return {};
    }
    std::string reason;
    bool damaged = false;
    // The folder is ours, so the file is read alone first, with no file of the folder mapped into the process; a
    // program that is looking at it as well leaves only the shared index, or else the file without its log.
    for (const auto access : {Database::Access::ReadAlone, Database::Access::Read, Database::Access::ReadFrozen}) {
        try {
            StoredValues values = Database(m_path, access).readAll();
            m_known = true;
            return values;
        } catch (const DatabaseError& error) {
            reason = error.what();
            damaged = error.isDamage();
            if (damaged) {
                break;
            }
        }
    }
    // A sound file that is locked or on a failing disk is no reason to begin a new game over it.
    if (!damaged) {
        throw std::runtime_error("cannot read the save " + m_path.string() + ": " + reason);
    }
    SaveRescue& rescue = m_rescue.emplace();
    StoredValues values;
    // With the log, unless it cannot be opened; and, when that reads nothing, with the first page made anew, which
    // reads no log and so may find older values.
    for (const auto access :
         {Database::Access::ReadAlone, Database::Access::ReadFrozen, Database::Access::FirstPageAnew}) {
        if (access == Database::Access::FirstPageAnew && !values.empty()) {
            break;
        }
        try {
            std::size_t found = 0;
            bool foundAll = false;
            StoredValues rescued = Database(m_path, access).rescue(found, foundAll);
            if (rescued.size() > values.size()) {
                values = std::move(rescued);
            }
            rescue.keysFound = std::max({rescue.keysFound, found, values.size()});
            rescue.foundAll = rescue.foundAll || foundAll;
        } catch (const DatabaseError&) {
            // Not even the table can be found.
        }
    }
    rescue.keysRescued = values.size();
    if (rescue.keysFound == 0) {
        logWarning("the save %s is damaged (%s), and nothing in it can be read", m_path.c_str(), reason.c_str());
    } else {
        logWarning("the save %s is damaged (%s); %zu of the %zu keys that it still shows have been rescued",
                   m_path.c_str(), reason.c_str(), rescue.keysRescued, rescue.keysFound);
    }
    return values;
}

bool SaveFile::write(const StoredValues& values, const std::set<std::string>& keys) {
    try {
        if (hasMoved()) {
            letGoOfThePlace();
        }
        if (!m_database) {
            connect();
        }
        m_database->begin();
        if (m_needsAllValues) {
            for (const auto& [key, value] : values) {
                m_database->put(key, value);
            }
        } else {
            for (const std::string& key : keys) {
                m_database->put(key, values.at(key));
            }
        }
        m_database->commit();
        m_needsAllValues = false;
        if (std::exchange(m_failing, false)) {
            logInfo("the save %s is written again", m_path.c_str());
        }
        return true;
    } catch (const DatabaseError& error) {
        m_known = m_known && !error.isDamage();
        giveUpForNow(error.what());
    } catch (const std::runtime_error& error) {
        giveUpForNow(error.what());
    }
    return false;
}

/// The lock is on the folder itself, which takes no writing, and the system lifts it however the process ends.
/// Whatever keeps the folder from being written shows here, at the start, rather than as progress that is lost.
void SaveFile::lockFolder() {
    if (m_lock >= 0) {
        return;
    }
    const auto refuse = [this](const std::string& reason) {
        if (m_lock >= 0) {
            close(std::exchange(m_lock, -1));
        }
        throw std::runtime_error("cannot save progress in " + m_folder.string() + ": " + reason);
    };
    std::error_code error;
    fs::create_directories(m_folder, error);
    // A folder above that may not be entered tells its reason through `error`, not as an exception.
    std::error_code unknown;
    if (fs::exists(m_folder, unknown) && !fs::is_directory(m_folder, unknown)) {
        refuse("it is a file, not a folder");
    }
    if (error) {
        refuse(linkToNothingOn(m_folder).value_or(error.message()));
    }
    m_lock = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0) {
        refuse(std::strerror(errno));
    }
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(m_lock, -1));
        throw std::runtime_error("another game is already running with the save in " + m_folder.string());
    }
    // The system's own answer, which heeds who we are, read-only mounts and access control lists alike.
    const fs::path probe = m_folder / ".writable";
    const int written = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (written < 0) {
        refuse(std::strerror(errno));
    }
    close(written);
    unlink(probe.c_str());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = m_path.string() + suffix;
        if (const std::string fault = faultOfSaveFile(file); !fault.empty()) {
            refuse(file + ": " + fault);
        }
    }
}

bool SaveFile::hasMoved() const {
    if (m_lock < 0) {
        return false;
    }
    struct stat held {};
    struct stat named {};
    if (fstat(m_lock, &held) != 0 || stat(m_folder.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino) {
        return true;
    }
    return m_database && m_database->hasMoved();
}

/// Whatever was written to the file that was let go of is not in the one at the path, so that one is written whole.
/// Closing a connection to a file that has moved neither folds its log into it nor removes a log by the same name.
void SaveFile::letGoOfThePlace() {
    logWarning("the save %s is no longer where it was; it is written there anew", m_path.c_str());
    m_database.reset();
    close(std::exchange(m_lock, -1));
    m_needsAllValues = true;
}

void SaveFile::connect() {
    lockFolder();
    if (!m_known && fs::exists(m_path)) {
        setAside();
    }
    m_needsAllValues = m_needsAllValues || !fs::exists(m_path);
    m_known = true;
    m_database = std::make_unique<Database>(m_path, Database::Access::Write);
}

void SaveFile::setAside() {
    const std::string path = m_path;
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = formatted("%s.damaged-%d", path.c_str(), number);
    }
    // The log goes first: left behind, it would be taken for that of the new file.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path + suffix)) {
            fs::rename(path + suffix, aside + suffix);
        }
    }
    logWarning("the old save has been kept as %s", aside.c_str());
    if (m_rescue) {
        m_rescue->keptAs = aside;
    }
}

void SaveFile::giveUpForNow(const char* reason) {
    m_database.reset();
    if (!std::exchange(m_failing, true)) {
        logWarning("cannot write the save %s (%s); playing on, and saving as soon as that is possible", m_path.c_str(),
                   reason);
    }
}

} // namespace engine
