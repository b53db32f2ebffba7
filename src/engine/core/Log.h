#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel {
    Info,
    /// Something outside the game is amiss (a full disk, no sound device); the game goes on.
    Warning,
    /// A missing or malformed file, frame, widget or movement. Tests and tools fail on it.
    BadContent,
};

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Sends the log somewhere else and returns the sink it replaces. The empty sink writes to stderr.
LogSink setLogSink(LogSink sink);

// Each writes one line, formatted as by printf. Any thread may call them.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logBadContent(const char* pattern, ...);

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* pattern, ...);

} // namespace engine
