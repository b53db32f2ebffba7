#include "autoplay/Workers.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <map>
#include <span>
#include <system_error>

namespace hexpot::autoplay {
namespace {

/// Of processor time for one game, enough under the sanitizers too.
constexpr rlim_t kMostSeconds = 120;

[[noreturn]] void throwSystemError(const char* call) {
    throw std::system_error(errno, std::generic_category(), call);
}

/// Outcomes that the workers write and their parent reads.
class SharedOutcomes {
public:
    explicit SharedOutcomes(std::size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throwSystemError("mmap");
        }
        m_outcomes = {static_cast<Outcome*>(memory), count};
        std::ranges::uninitialized_default_construct(m_outcomes);
    }
    SharedOutcomes(const SharedOutcomes&) = delete;
    SharedOutcomes& operator=(const SharedOutcomes&) = delete;
    ~SharedOutcomes() { munmap(m_outcomes.data(), m_outcomes.size_bytes()); }

    Outcome& operator[](std::size_t index) { return m_outcomes[index]; }

private:
    std::span<Outcome> m_outcomes;
};

pid_t startWorker(const Game& game, Outcome& outcome) {
    // Or the worker would write out its copy of the buffer.
    std::cout.flush();
    const pid_t worker = fork();
    if (worker < 0) {
        throwSystemError("fork");
    }
    if (worker > 0) {
        return worker;
    }
    const rlimit limit{kMostSeconds, kMostSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    {
        LevelDriver driver;
        outcome = play(driver, game);
    }
    std::exit(EXIT_SUCCESS);
}

std::string causeOfDeath(int status) {
    return WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

std::vector<Record> playAll(const std::vector<Game>& games, int jobs,
                            const std::function<void(const Record&)>& report) {
    SharedOutcomes outcomes(games.size());
    std::vector<bool> finished(games.size());
    std::map<pid_t, std::size_t> running;
    std::vector<Record> records;
    for (std::size_t started = 0; records.size() < games.size();) {
        for (; started < games.size() && std::ssize(running) < jobs; ++started) {
            running.emplace(startWorker(games[started], outcomes[started]), started);
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) {
            throwSystemError("wait");
        }
        const std::size_t index = ended.mapped();
        finished[index] = true;
        if (status != 0) {
            std::cerr << describe(games[index]) + ": " + causeOfDeath(status) + '\n';
            outcomes[index].isSound = false;
        }
        for (std::size_t next = records.size(); next < games.size() && finished[next]; ++next) {
            records.push_back({games[next], outcomes[next]});
            report(records.back());
        }
    }
    return records;
}

} // namespace hexpot::autoplay
