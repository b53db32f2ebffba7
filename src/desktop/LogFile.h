#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace hexpot {

/// Sends the whole log to a file for as long as it lives, and only warnings and worse on to the terminal as well. The
/// file of the session before is kept beside it.
class LogFile {
public:
    static constexpr const char* kName = "hexpot.log";

    /// With no folder, or none that can be written, the terminal still shows the warnings.
    explicit LogFile(const std::string& folder);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, std::fclose};
    engine::LogSink m_previous;
};

} // namespace hexpot
