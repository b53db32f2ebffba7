#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// How long a frame may be held up by some other program that is looking at the save.
constexpr int kBusyMilliseconds = 20;

/// Made first in a new file, the table and its index take the two pages after the first, and keep them.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)";

/// A save of every level and slot holds some 40 KB; a file far larger is no save, and is not copied into memory.
constexpr std::uintmax_t kMostBytesCopied = 16 << 20;

/// Where the header keeps its numbers, big-endian.
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kPageCountAt = 28;

std::uint32_t headerNumber(const std::string& page, std::size_t at, std::size_t bytes) {
    std::uint32_t number = 0;
    for (std::size_t byte = at; byte < at + bytes; ++byte) {
        number = number << 8 | static_cast<unsigned char>(page[byte]);
    }
    return number;
}

/// The first page of a save that holds nothing yet.
std::string firstPageOfNewSave() {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(":memory:", &connection);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(connection, sqlite3_close);
    sqlite3_int64 size = 0;
    unsigned char* bytes = nullptr;
    if (opened == SQLITE_OK && sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) {
        bytes = sqlite3_serialize(connection, "main", &size, 0);
    }
    const std::unique_ptr<unsigned char, void (*)(void*)> freeing(bytes, sqlite3_free);
    if (!bytes) {
        throw DatabaseError("there is no memory for a new first page", false);
    }
    const std::string page(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    // 1 stands for 65536.
    const std::uint32_t pageSize = headerNumber(page, kPageSizeAt, 2);
    return page.substr(0, pageSize == 1 ? 65536 : pageSize);
}

std::string uriOf(const std::string& path) {
    std::string uri = "file://";
    for (const unsigned char character : std::filesystem::absolute(path).string()) {
        uri += std::isalnum(character) != 0 || character == '/' ? std::string(1, static_cast<char>(character))
                                                                : formatted("%%%02X", character);
    }
    return uri;
}

std::string textIn(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

/// The key in the first column, and its value in the next.
void readRow(sqlite3_stmt* row, StoredValues& values, int first = 0) {
    const std::string key = textIn(row, first);
    const int value = first + 1;
    switch (sqlite3_column_type(row, value)) {
    case SQLITE_INTEGER:
        values[key] = static_cast<std::int64_t>(sqlite3_column_int64(row, value));
        break;
    case SQLITE_FLOAT:
        values[key] = sqlite3_column_double(row, value);
        break;
    case SQLITE_TEXT:
        values[key] = textIn(row, value);
        break;
    default:
        break;
    }
}

int bindValue(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), nullptr);
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path, Access access) {
    if (access == Access::FirstPageAnew) {
        openCopyWithFirstPageAnew(path);
        return;
    }
    const std::string uri = uriOf(path) + (access == Access::ReadFrozen ? "?immutable=1" : "");
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | (access == Access::Write ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
    m_connection.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);

    if (access == Access::Write) {
        // Only one process ever writes a save, since its folder is locked first, so the connection holds the file for
        // itself from its first read, before the log is opened: the log's index then lives in this process's memory
        // rather than in a file mapped into it, and a folder that turns read-only, immutable or removed can only fail
        // a write, never fault the process that makes it. A commit survives the death of the process without waiting
        // for the disk.
        execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        execute(kSchema);
        m_put = prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
        return;
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (access == Access::ReadAlone) {
        execute("PRAGMA locking_mode = EXCLUSIVE");
    }
}

void Database::openCopyWithFirstPageAnew(const std::string& path) {
    std::error_code unknown;
    if (std::filesystem::file_size(path, unknown) > kMostBytesCopied) {
        throw DatabaseError("it is too large to be a save", true);
    }
    std::string bytes = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    const std::string first = firstPageOfNewSave();
    if (bytes.size() < 2 * first.size()) {
        throw DatabaseError("it is too short to hold a table", true);
    }
    bytes.replace(0, first.size(), first);
    // The count of pages is the file's own, else the pages after the new save's few would not be read.
    const auto pages = static_cast<std::uint32_t>((bytes.size() + first.size() - 1) / first.size());
    for (std::size_t byte = 0; byte < 4; ++byte) {
        bytes[kPageCountAt + byte] = static_cast<char>(pages >> (8 * (3 - byte)) & 0xff);
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(":memory:", &connection);
    m_connection.reset(connection);
    check(result);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) {
        throw DatabaseError("there is no memory for a copy of the save", false);
    }
    std::copy(bytes.begin(), bytes.end(), copy);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // Which frees the copy with the connection, or at once if it fails.
    check(sqlite3_deserialize(connection, "main", copy, size, size,
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
}

StoredValues Database::readAll() {
    if (const Statement verdict = prepare("PRAGMA integrity_check(1)");
        !advance(verdict) || textIn(verdict.get(), 0) != "ok") {
        throw DatabaseError("it fails the integrity check", true);
    }
    StoredValues values;
    // The process that made the file may have died before it made the table.
    if (advance(prepare("SELECT 1 FROM sqlite_schema"))) {
        const Statement rows = prepare("SELECT key, value FROM kv");
        while (advance(rows)) {
            readRow(rows.get(), values);
        }
    }
    return values;
}

StoredValues Database::rescue(std::size_t& found, bool& foundAll) {
    // Else a file cut short at the end of a page, which then holds fewer pages than its header says, opens to no table
    // at all. Nothing here writes, so a schema that may be written costs nothing.
    execute("PRAGMA writable_schema = ON");
    StoredValues values;
    std::set<std::int64_t> rowsRead;
    // A damaged page ends the walk through the table, and the rows on the pages after it are reached by the index.
    try {
        const Statement rows = prepare("SELECT rowid, key, value FROM kv NOT INDEXED");
        while (advance(rows)) {
            rowsRead.insert(sqlite3_column_int64(rows.get(), 0));
            readRow(rows.get(), values, 1);
        }
        foundAll = true;
    } catch (const DatabaseError&) {
    }
    // The index's entries for rows that were read say nothing more, even when they are damaged themselves.
    std::set<std::int64_t> rowsLeft;
    try {
        const Statement keys = prepare("SELECT rowid FROM kv INDEXED BY sqlite_autoindex_kv_1 ORDER BY key");
        while (advance(keys)) {
            if (const std::int64_t row = sqlite3_column_int64(keys.get(), 0); !rowsRead.contains(row)) {
                rowsLeft.insert(row);
            }
        }
        foundAll = true;
    } catch (const DatabaseError&) {
    }
    for (const std::int64_t row : rowsLeft) {
        try {
            const Statement byRow = prepare("SELECT key, value FROM kv WHERE rowid = ?");
            check(sqlite3_bind_int64(byRow.get(), 1, row));
            if (advance(byRow)) {
                readRow(byRow.get(), values);
            }
        } catch (const DatabaseError&) {
        }
    }
    found = std::max(rowsRead.size() + rowsLeft.size(), values.size());
    return values;
}

bool Database::hasMoved() {
    int moved = 0;
    check(sqlite3_file_control(m_connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved));
    return moved != 0;
}

void Database::put(const std::string& key, const StoredValue& value) {
    sqlite3_stmt* statement = m_put.get();
    sqlite3_reset(statement);
    check(bindValue(statement, 1, key));
    check(std::visit([statement](const auto& held) { return bindValue(statement, 2, held); }, value));
    advance(m_put);
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        // Our statements are sound, so a plain error means that the tables are not ours.
        const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        throw DatabaseError(sqlite3_errmsg(m_connection.get()), damaged);
    }
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool Database::advance(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    check(result);
    return result == SQLITE_ROW;
}

} // namespace engine
