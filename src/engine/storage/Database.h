#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::unordered_map<std::string, StoredValue>;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& reason, bool damaged) : std::runtime_error(reason), m_damaged(damaged) {}

    /// Whether the file's contents are at fault, rather than the disk or the folder.
    bool isDamage() const { return m_damaged; }

private:
    bool m_damaged;
};

/// A connection to an SQLite file that holds the table `kv`. Every failure throws a DatabaseError.
class Database {
public:
    enum class Access {
        /// Makes the file and the table if need be, and holds the file for itself until it is closed: no other
        /// connection may open it meanwhile.
        Write,
        /// Leaves the file as it is.
        Read,
        /// The same without the shared index of the write-ahead log, which maps a file of the folder into the process
        /// and for which a full disk has no room; refused while another program has the file open.
        ReadAlone,
        /// The same without the log, which cannot be made in a read-only folder.
        ReadFrozen,
        /// A copy in memory without the log, whose first page, the file's header and its list of tables, is that of a
        /// new save: for a file whose first block is damaged, since every save keeps its table and the table's index
        /// on the two pages after it.
        FirstPageAnew,
    };

    Database(const std::string& path, Access access);

    /// Checks the file as well.
    StoredValues readAll();
    /// Of a damaged file, every row that can still be read on its own: first the table as far as it goes, then
    /// each key that the table's index holds. `found` is the number of keys that either shows, and `foundAll` whether
    /// either could be read to its end, so that no key is lost unseen.
    StoredValues rescue(std::size_t& found, bool& foundAll);
    /// What has not been committed when the connection ends is rolled back.
    void begin() { execute("BEGIN IMMEDIATE"); }
    void put(const std::string& key, const StoredValue& value);
    void commit() { execute("COMMIT"); }
    /// Whether the file that the connection has open is no longer the one at its path: removed, renamed or replaced.
    bool hasMoved();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void openCopyWithFirstPageAnew(const std::string& path);
    void check(int result) const;
    void execute(const char* sql);
    Statement prepare(const char* sql);
    /// True when there is a row.
    bool advance(const Statement& statement);

    std::unique_ptr<sqlite3, Closer> m_connection;
    Statement m_put;
};

} // namespace engine
