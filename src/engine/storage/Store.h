#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"

namespace engine {

/// Typed values by key that outlast the process. Reads come from memory; a flush writes what has changed.
class Store : public Service<Store> {
public:
    /// Opens or creates "save.db" in the folder; with an empty name the values live in memory only.
    /// Throws std::runtime_error when another process is using the folder.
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

    /// Writes every pending value in one transaction. When that fails they stay pending.
    void flush();
    /// Flushes and closes the file, which another process may then open. The values stay, in memory only.
    void close();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
