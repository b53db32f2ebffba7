/*
 * Takes the place of the log's sink while it lives, keeping each line under a mutex and bad
 * content in a second list that is emptied separately; the earlier sink gets nothing until the
 * destructor puts it back.
 */
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace hexpot {

/// Collects the log, from any thread, for as long as it lives.
class LogRecorder {
public:
    LogRecorder()
        : m_previous(engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
              const std::scoped_lock lock(m_mutex);
              m_lines.push_back(line);
              if (level == engine::LogLevel::BadContent) {
                  m_badContent.push_back(line);
              }
          })) {}
    ~LogRecorder() { engine::setLogSink(std::move(m_previous)); }

    std::vector<std::string> lines() const {
        const std::scoped_lock lock(m_mutex);
        return m_lines;
    }

    void forgetLines() {
        const std::scoped_lock lock(m_mutex);
        m_lines.clear();
    }

    /// The bad-content lines since the last call.
    std::vector<std::string> takeBadContent() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_badContent, {});
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_badContent;
    // Must stay the last member: its initializer installs the sink, which may be called at once
    // and needs the mutex and both lists.
    engine::LogSink m_previous;
};

} // namespace hexpot
