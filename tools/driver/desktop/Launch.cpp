/*
 * Starts a program in a child process, with its output and errors on one pipe, and leaves a
 * background task to read that pipe and then collect the exit status and processor time. While the
 * child still runs, its processor time so far can be read from /proc by its pid. Only the
 * background task may wait for the pid, or the outcome is lost.
 */
#include "driver/desktop/RunningProgram.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hexpot {
namespace {

double millisecondsOf(const timeval& time) {
    constexpr double kPerSecond = 1000;
    constexpr double kPerMicrosecond = 0.001;
    return static_cast<double>(time.tv_sec) * kPerSecond + static_cast<double>(time.tv_usec) * kPerMicrosecond;
}

std::string programPath(const Launch& launch) {
    if (!launch.program.empty()) {
        return launch.program;
    }
    // The launch's own program comes first, then the HEXPOT variable, then the path set by the
    // build.
    const char* named = std::getenv("HEXPOT");
    return named ? named : HEXPOT_PROGRAM;
}

[[noreturn]] void becomeProgram(const Launch& launch, int output) {
    // Linux sends this signal when the thread that forked ends, not just the process, so start
    // must be called from a thread that outlives the program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies made by dup2 do not carry the pipe's close-on-exec flag, so they stay open in the
    // new program.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    if (launch.processor) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(*launch.processor, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    // Set before the launch's own variables, so that those can override it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [name, value] : launch.environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
    const std::string program = programPath(launch);
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    for (const std::string& argument : launch.arguments) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    // Reached only when execv fails. _exit leaves the parent's exit handlers and buffered output,
    // copied by fork, alone.
    _exit(127);
}

} // namespace

std::future<Outcome> start(const Launch& launch, int& pid) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (pid == 0) {
        close(ends[0]);
        becomeProgram(launch, ends[1]);
    }
    // While the parent held this end open, the reader would never see the end of the output.
    close(ends[1]);
    // The future comes from std::async, so destroying it waits until the task, and with it the
    // child, has finished.
    return std::async(std::launch::async, [pid, input = ends[0]] {
        Outcome outcome;
        char buffer[4096];
        // Reads to the end before waiting; a child that filled the pipe would otherwise block and
        // never exit.
        for (ssize_t got = 0; (got = read(input, buffer, sizeof buffer)) != 0;) {
            if (got > 0) {
                outcome.output.append(buffer, static_cast<std::size_t>(got));
            } else if (errno != EINTR) {
                break;
            }
        }
        close(input);
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        // A program ended by signal 9 gives exit code -1 and signal 9; one that returns 3 gives 3
        // and signal 0.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        outcome.processorMilliseconds = millisecondsOf(usage.ru_utime) + millisecondsOf(usage.ru_stime);
        return outcome;
    });
}

double processorMilliseconds(int pid) {
    // Each thread's figure is in nanoseconds, but leaves out threads that have ended; the process's own is in clock
    // ticks, but counts them. The larger is the nearer.
    constexpr double kPerNanosecond = 1e-6;
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    double threads = 0;
    std::error_code ignored;
    for (const auto& thread : std::filesystem::directory_iterator(process / "task", ignored)) {
        double nanoseconds = 0;
        // A thread that ends before its file is read adds 0.
        std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        threads += nanoseconds * kPerNanosecond;
    }
    std::ifstream stat(process / "stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the name, which is in brackets and may hold spaces: user and system time are the 12th and 13th.
    std::istringstream fields(line.substr(std::min(line.rfind(')') + 2, line.size())));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12) {
            ticks += std::stod(field);
        }
    }
    constexpr double kPerSecond = 1000;
    // At 100 ticks a second, 250 ticks are 2500 ms. When the process is gone both figures are 0.
    return std::max(threads, ticks * kPerSecond / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

} // namespace hexpot
