/*
 * Runs numbered pieces of work in forked processes and brings their results back through one block
 * of shared memory. The parent prepares a slot for each run, keeps up to `jobs` workers going and
 * collects them as they end, in whatever order that is. It holds back results that come early, so
 * that the caller hears of them by index. Playing a list of games is built on this, with one
 * `Outcome` in each slot.
 */
#include "autoplay/Workers.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <map>
#include <system_error>

namespace hexpot::autoplay {
namespace {

/// Of processor time for one run, enough under the sanitizers too.
constexpr rlim_t kMostSeconds = 120;

[[noreturn]] void throwSystemError(const char* call) {
    throw std::system_error(errno, std::generic_category(), call);
}

/// Results that the workers write and their parent reads.
class SharedMemory {
public:
    // mmap refuses a length of zero, so a call with no runs still maps one byte.
    explicit SharedMemory(std::size_t size) : m_size(std::max<std::size_t>(size, 1)) {
        m_memory = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (m_memory == MAP_FAILED) {
            throwSystemError("mmap");
        }
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { munmap(m_memory, m_size); }

    void* at(std::size_t offset) const { return static_cast<char*>(m_memory) + offset; }

private:
    std::size_t m_size;
    void* m_memory;
};

pid_t startWorker(const std::function<void()>& work) {
    // Or the worker would write out its copy of the buffer.
    std::cout.flush();
    const pid_t worker = fork();
    if (worker < 0) {
        throwSystemError("fork");
    }
    if (worker > 0) {
        return worker;
    }
    // The limit counts processor time, not time spent asleep. A run that reaches it is ended by a
    // signal, which `causeOfDeath` then names.
    const rlimit limit{kMostSeconds, kMostSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    work();
    // Without this the child would return into the parent's loop and start workers of its own.
    std::exit(EXIT_SUCCESS);
}

std::string causeOfDeath(int status) {
    return WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

void runApart(std::size_t count, std::size_t size, int jobs, const std::function<void(void*)>& prepare,
              const std::function<void(std::size_t, void*)>& work,
              const std::function<void(std::size_t, const void*, bool)>& finished) {
    const SharedMemory results(count * size);
    for (std::size_t index = 0; index < count; ++index) {
        prepare(results.at(index * size));
    }
    std::vector<bool> ended(count);
    std::vector<bool> sound(count);
    std::map<pid_t, std::size_t> running;
    std::size_t reported = 0;
    // Counts reports, not starts, so that the loop goes on until the last worker is collected.
    // `jobs` must be at least 1, or nothing starts and `wait` fails.
    for (std::size_t started = 0; reported < count;) {
        for (; started < count && std::ssize(running) < jobs; ++started) {
            running.emplace(startWorker([&, index = started] { work(index, results.at(index * size)); }), started);
        }
        int status = 0;
        // `wait` takes any child of this process, so the caller may have no others. Its -1 on
        // failure is no key in the map, and the empty node leads to the throw.
        const auto worker = running.extract(wait(&status));
        if (!worker) {
            throwSystemError("wait");
        }
        const std::size_t index = worker.mapped();
        ended[index] = true;
        sound[index] = status == 0;
        if (status != 0) {
            std::cerr << "run " << index + 1 << " of " << count << ": " << causeOfDeath(status) << '\n';
        }
        // If run 2 ends before run 1, it stays unreported here; when run 1 ends, both are reported
        // in one go.
        for (; reported < count && ended[reported]; ++reported) {
            finished(reported, results.at(reported * size), sound[reported]);
        }
    }
}

std::vector<Record> playAll(const std::vector<Game>& games, int jobs,
                            const std::function<void(const Record&)>& report) {
    std::vector<Record> records;
    runApart<Outcome>(
        games.size(), jobs,
        [&](std::size_t index, Outcome& outcome) {
            LevelDriver driver;
            outcome = play(driver, games[index]);
        },
        [&](std::size_t index, const Outcome& outcome, bool sound) {
            if (!sound) {
                std::cerr << describe(games[index]) + ": the game died\n";
            }
            records.push_back({games[index], outcome});
            // The slot of a dead game can still hold the `Outcome` that it began with, so the
            // record is marked here whatever that says.
            records.back().outcome.isSound &= sound;
            report(records.back());
        });
    return records;
}

} // namespace hexpot::autoplay
