#include "desktop/LogFile.h"

#include <filesystem>
#include <system_error>

namespace hexpot {
namespace {

const char* prefixOf(engine::LogLevel level) {
    return level == engine::LogLevel::BadContent ? "bad content: " : "";
}

} // namespace

LogFile::LogFile(const std::string& folder) {
    if (!folder.empty()) {
        const std::filesystem::path path = std::filesystem::path(folder) / kName;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        std::filesystem::rename(path, path.string() + ".old", ignored);
        m_file.reset(std::fopen(path.c_str(), "we"));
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
