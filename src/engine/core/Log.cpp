/*
 * Formats printf-style messages and hands each logged line to one process-wide sink, or to stderr
 * while none is set.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
};

Log& theLog() {
    static Log log;
    return log;
}

// Measures with one pass and writes with a second, which needs its own copy because the first uses
// up the list. For "n=%d" with 7 the length is 3, and the extra byte holds the terminator. A
// formatting error gives an empty string.
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments) {
    std::va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

void write(LogLevel level, const std::string& line) {
    Log& log = theLog();
    // The sink runs under this lock, so lines come one at a time, and a sink must neither log nor
    // call setLogSink, which would deadlock.
    const std::scoped_lock lock(log.mutex);
    if (log.sink) {
        log.sink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::BadContent ? "bad content: " : "", line.c_str());
    }
}

} // namespace

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

void logInfo(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void logWarning(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Warning, formatList(pattern, arguments));
    va_end(arguments);
}

void logBadContent(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::BadContent, formatList(pattern, arguments));
    va_end(arguments);
}

std::string formatted(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
