#include "desktop/LogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace hexpot {
namespace {

const char* prefixOf(engine::LogLevel level) {
    return level == engine::LogLevel::BadContent ? "bad content: " : "";
}

/// A pipe in the file's place that could not be moved aside would hold the start up until something read it, and
/// then every line that it had no room for: so it is written only while it has room, and one with no reader not at all.
std::FILE* openForLog(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    std::FILE* stream = file < 0 ? nullptr : fdopen(file, "w");
    if (file >= 0 && !stream) {
        close(file);
    }
    return stream;
}

} // namespace

LogFile::LogFile(const std::string& folder) {
    if (!folder.empty()) {
        const std::filesystem::path path = std::filesystem::path(folder) / kName;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        std::filesystem::rename(path, path.string() + ".old", ignored);
        m_file.reset(openForLog(path));
    }
    std::FILE* file = m_file.get();
    m_previous = engine::setLogSink([file](engine::LogLevel level, const std::string& line) {
        if (file) {
            std::fprintf(file, "%s%s\n", prefixOf(level), line.c_str());
            std::fflush(file);
        }
        if (level != engine::LogLevel::Info) {
            std::fprintf(stderr, "%s%s\n", prefixOf(level), line.c_str());
        }
    });
    if (!folder.empty() && !file) {
        engine::logWarning("cannot write the log in %s; only its warnings are shown", folder.c_str());
    }
}

LogFile::~LogFile() {
    engine::setLogSink(std::move(m_previous));
}

} // namespace hexpot
