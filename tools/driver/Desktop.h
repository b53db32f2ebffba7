#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace hexpot {

/// Sets an environment variable, or unsets it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* before = std::getenv(name)) {
            m_before = before;
        }
        assign(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { assign(m_before); }

private:
    void assign(const std::optional<std::string>& value) const {
        if (value) {
            setenv(m_name, value->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_before;
};

/// An X server in memory, 1600 x 1000 and without a window manager, which is this process's display while it lives.
class VirtualDesktop {
public:
    ~VirtualDesktop() {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }

private:
    /// The server picks a free display, and writes its number to the pipe once it is ready.
    std::string startServer() {
        int ends[2];
        if (pipe(ends) != 0 || (m_server = fork()) < 0) {
            throw std::runtime_error("cannot start a process");
        }
        if (m_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "1600x1000x24",
                   "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            display += digit;
        }
        close(ends[0]);
        if (display == ":") {
            throw std::runtime_error("Xvfb did not start");
        }
        return display;
    }

    pid_t m_server = 0;
    ScopedVariable m_display{"DISPLAY", startServer()};
    ScopedVariable m_driver{"SDL_VIDEODRIVER", "x11"};
};

} // namespace hexpot
