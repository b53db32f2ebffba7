#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/storage/SaveFile.h"

namespace engine {

/// Typed values by key that outlast the process. Reads come from memory; a flush writes what has changed.
class Store : public Service<Store> {
public:
    /// Opens or creates "save.db" in the folder; with an empty name the values live in memory only.
    /// Throws std::runtime_error, with a line for the player, when the folder cannot be written or another process
    /// is using it.
    explicit Store(const std::string& folder);
    /// Flushes.
    ~Store();

    // Each returns the fallback when the key is absent, or its value makes no sense as that type.
    bool getBool(const std::string& key, bool fallback) const;
    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    /// Writes every pending value in one transaction, or, within a batch, at the batch's end. When that fails they
    /// stay pending, and a batch that ends tries them again now and then.
    void flush();
    /// Flushes and closes the file, which another process may then open. The values stay, in memory only.
    void close();

    /// While one lives, flushes wait for the end of the outermost, which writes what they asked for in one
    /// transaction: all that one event changes is kept together, or not at all.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    /// Whether values wait in memory since the last write failed.
    bool isFailing() const;
    /// Set when the save found at the start was damaged.
    std::optional<SaveRescue> rescue() const;
    /// Transactions written to the file since it was opened.
    long writes() const;

private:
    void endBatch();

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
