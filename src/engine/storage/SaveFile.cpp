#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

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
    for (const auto access : {Database::Access::Read, Database::Access::ReadAlone, Database::Access::ReadFrozen}) {
        try {
            StoredValues values = Database(m_path, access).readAll();
            m_known = true;
            return values;
        } catch (const DatabaseError& error) {
            reason = error.what();
            if (error.isDamage()) {
                break;
            }
        }
    }
    logWarning("the save %s is damaged or unreadable (%s); starting afresh", m_path.c_str(), reason.c_str());
    return {};
}

bool SaveFile::write(const StoredValues& values, const std::set<std::string>& keys) {
    try {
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
void SaveFile::lockFolder() {
    if (m_lock >= 0) {
        return;
    }
    std::error_code reportedOnWriting;
    fs::create_directories(m_folder, reportedOnWriting);
    m_lock = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock >= 0 && flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(std::exchange(m_lock, -1));
        throw std::runtime_error("another game is already running with the save in " + m_folder.string());
    }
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
}

void SaveFile::giveUpForNow(const char* reason) {
    m_database.reset();
    if (!std::exchange(m_failureReported, true)) {
        logWarning("cannot write the save %s (%s); playing on, and saving as soon as that is possible", m_path.c_str(),
                   reason);
    }
}

} // namespace engine
