#include <gmock/gmock.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <random>
#include <thread>

#include "driver/TempFolder.h"
#include "driver/desktop/RunningProgram.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/storage/Store.h"
#include "screens/map/SelectLevel.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxPauseLayer.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;
using engine::Store;
using SteadyClock = std::chrono::steady_clock;

#ifdef HEXPOT_SANITIZED
/// The sanitizers slow the program several times over, and more on a busy machine: here the test can only catch a
/// request left waiting for good. The release build holds the second.
constexpr auto kPatience = 15000ms;
#else
constexpr auto kPatience = 1000ms;
#endif
/// The first level that neither teaches nor hands anything over.
constexpr int kLevel = 3;

/// Threads that do nothing but spin on one processor, which the program is then made to share with them: a machine
/// with far more work than processors, without slowing the rest of this one. HEXPOT_SHUTDOWN_LOAD asks for more
/// threads than three.
class Load {
public:
    Load() {
        const char* threads = std::getenv("HEXPOT_SHUTDOWN_LOAD");
        const int count = threads ? std::max(std::atoi(threads), 1) : 3;
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        sched_getaffinity(0, sizeof allowed, &allowed);
        while (m_processor > 0 && !CPU_ISSET(m_processor, &allowed)) {
            --m_processor;
        }
        for (int i = 0; i < count; ++i) {
            m_spinners.emplace_back([this] {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(m_processor, &one);
                pthread_setaffinity_np(pthread_self(), sizeof one, &one);
                while (!m_stop) {
                }
            });
        }
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    ~Load() {
        m_stop = true;
        m_spinners.clear();
    }

    /// A shell command that runs the program on the loaded processor.
    std::string share(const std::string& command) const {
        return "taskset -c " + std::to_string(m_processor) + " " + command;
    }

private:
    int m_processor = CPU_SETSIZE - 1;
    std::atomic<bool> m_stop = false;
    std::vector<std::jthread> m_spinners;
};

/// Starting is before there is a window to close, the opening the moment it appears, and entering the moment after
/// the level's Play, while its pictures are got ready.
enum class Screen { Starting, Opening, Title, Map, Entering, Play, Failed };
constexpr std::array kScreens{Screen::Starting, Screen::Opening, Screen::Title, Screen::Map,
                              Screen::Entering, Screen::Play,    Screen::Failed};
const char* nameOf(Screen screen) {
    constexpr std::array kNames{"the start",        "the opening", "the title",       "the map",
                                "entering a level", "play",        "the failed layer"};
    return kNames.at(static_cast<std::size_t>(screen));
}

enum class Request { Close, Interrupt, Terminate };
constexpr std::array kRequests{Request::Close, Request::Interrupt, Request::Terminate};
const char* nameOf(Request request) {
    constexpr std::array kNames{"a close request", "SIGINT", "SIGTERM"};
    return kNames.at(static_cast<std::size_t>(request));
}

/// A player who has won the levels before it.
void preparePlayer(const std::string& folder) {
    Store store(folder);
    store.setInt("INT_INT_UNLOCK_NUM", kLevel);
    store.setInt("INT_INT_SHOW_LEVEL", kLevel);
    store.setBool("BOOL_BOOL_WIN_RAIN_BALL", true);
    for (int level = 1; level < kLevel; ++level) {
        store.setInt("STAR" + std::to_string(level), 1);
    }
}

/// The store's journal is folded into the save and removed only when the store is closed in order, after the game's
/// last writes; a killed game leaves it behind. So this must be asked before anything here opens the save.
bool closedInOrder(const std::string& folder) {
    return !std::filesystem::exists(std::filesystem::path(folder) / "save.db-wal");
}

/// Closed in order, by a game that had shown its title, which writes the flag.
bool savedAtTheEnd(const std::string& folder) {
    return closedInOrder(folder) && Store(folder).getInt("INT_INT_FLAG_NUM", -1) == 0;
}

bool stillThePlayer(const std::string& folder) {
    const Store store(folder);
    return store.getInt("INT_INT_UNLOCK_NUM", -1) == kLevel && store.getInt("STAR1", -1) == 1;
}

/// The buttons on the way from the title to the failed layer, as the game without a window shows them, and the
/// counter of shots, which only a level has.
struct Way {
    Look start, level, play, shots, drawer, pause, quit, failed;
};

Way rehearseWay() {
    LevelDriver game(StartAt::Title);
    standAt(kLevel);
    unlockItemsBefore(kLevel);
    const Look start = lookAndTap(game, game.widget("Button_start"));
    game.waitToSee<SelectLevel>("the map");
    const Look level = lookAndTap(game, levelButton(game, kLevel));
    const Look play = lookAndTap(game, game.widget("star_button"));
    game.waitForPlay();
    const Look shots(game, *game.widget("AtlasLabel_ball_number"));
    const Look drawer = lookAndTap(game, game.widget("Image_set_button"));
    const Look pause = lookAndTap(game, game.widget("Button_exit"));
    game.waitToSee<WyxPauseLayer>("the pause popup");
    const Look quit = lookAndTap(game, game.widget("Button_exit"));
    game.waitToSee<WyxGameOver>("the failed layer");
    game.wait(1);
    return {start, level, play, shots, drawer, pause, quit, Look(game, *game.widget("Button_start"))};
}

/// Clicks the button until the next one shows. Clicks are some seconds apart, since a button may take none until its
/// screen has settled, and a second one in time might undo the first.
void clickUntilShown(RunningProgram& program, const std::string& what, const Look& button, const Look& next) {
    constexpr auto kBetweenClicks = 5s;
    SteadyClock::time_point clicked;
    program.waitUntil(what, [&] {
        if (program.shows(next)) {
            return true;
        }
        if (program.shows(button) && SteadyClock::now() - clicked > kBetweenClicks) {
            program.click(button);
            clicked = SteadyClock::now();
        }
        return false;
    });
}

void goTo(RunningProgram& program, const Way& way, Screen screen) {
    if (screen == Screen::Opening) {
        return;
    }
    program.waitUntil("the title", [&] { return program.shows(way.start); });
    if (screen == Screen::Title) {
        return;
    }
    clickUntilShown(program, "the map", way.start, way.level);
    if (screen == Screen::Map) {
        return;
    }
    clickUntilShown(program, "the level's dialog", way.level, way.play);
    if (screen == Screen::Entering) {
        // Once the dialog has settled, as clickUntilShown would wait.
        std::this_thread::sleep_for(2s);
        program.clickWhenShown("the level's Play", way.play);
        return;
    }
    clickUntilShown(program, "play", way.play, way.shots);
    if (screen == Screen::Play) {
        return;
    }
    program.waitUntil("the drawer's button", [&] { return program.shows(way.drawer); });
    clickUntilShown(program, "the drawer", way.drawer, way.pause);
    clickUntilShown(program, "the pause popup", way.pause, way.quit);
    clickUntilShown(program, "the failed layer", way.quit, way.failed);
}

struct Trial {
    Screen screen;
    Request request;
    std::chrono::milliseconds delay;
};

std::optional<std::chrono::milliseconds> millisecondsUntil(std::future<Outcome>& ending, Outcome& outcome) {
    const SteadyClock::time_point asked = SteadyClock::now();
    if (ending.wait_for(30s) == std::future_status::timeout) {
        return std::nullopt;
    }
    const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - asked);
    outcome = ending.get();
    return taken;
}

/// Whether the process has taken SIGINT and SIGTERM for itself, as the system shows: by handlers, or by leaving them
/// blocked for a thread that waits for them.
bool catchesQuitSignals(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const unsigned long long wanted = (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:") || line.starts_with("SigBlk:")) {
            const unsigned long long taken = std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16);
            if ((taken & wanted) == wanted) {
                return true;
            }
        }
    }
    return false;
}

/// Whether the game's log, in the state folder it was given, shows that it got as far as loading its first screen.
bool beganLoading(const std::string& state) {
    std::ifstream log(state + "/hexpot/hexpot.log");
    std::string line;
    while (std::getline(log, line)) {
        if (line.starts_with("loading ")) {
            return true;
        }
    }
    return false;
}

/// Only a signal reaches a program that has no window yet. Whether the game had begun or not, the save must still
/// hold the player, and once it had begun, it must have been closed in order.
std::optional<std::chrono::milliseconds> runWhileStarting(const Load& load, const Trial& trial) {
    const VirtualDesktop desktop;
    const TempFolder folder;
    const std::string game = folder.path() + "/game";
    const std::string state = folder.path() + "/state";
    const std::string pidFile = folder.path() + "/pid";
    preparePlayer(game);
    // The shell becomes taskset and then the program, so that its number is the program's.
    std::future<Outcome> ending = std::async(
        std::launch::async, runShell,
        "echo $$ >" + pidFile + "; XDG_STATE_HOME=" + state + " exec " + load.share("\"$HEXPOT\" --save-dir " + game));
    const SteadyClock::time_point started = SteadyClock::now();
    int pid = 0;
    while (pid == 0 && SteadyClock::now() - started < 30s) {
        std::this_thread::sleep_for(1ms);
        std::ifstream(pidFile) >> pid;
    }
    EXPECT_NE(pid, 0) << "the program did not start";
    // Before its handlers, the system ends it at once; from the moment the program can first answer.
    while (!catchesQuitSignals(pid) && SteadyClock::now() - started < 30s) {
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(trial.delay);
    kill(pid, trial.request == Request::Interrupt ? SIGINT : SIGTERM);

    Outcome outcome;
    const std::optional<std::chrono::milliseconds> taken = millisecondsUntil(ending, outcome);
    if (!taken) {
        kill(pid, SIGKILL);
        ending.wait();
        return std::nullopt;
    }
    const int signal = trial.request == Request::Interrupt ? SIGINT : SIGTERM;
    if (outcome.signal == signal) {
        // Before the window is there, nothing has been played, and the signal ends the program as it would any other.
        EXPECT_FALSE(beganLoading(state)) << "ended by " << nameOf(trial.request) << " once the game had begun";
    } else {
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_TRUE(closedInOrder(game)) << "after " << nameOf(trial.request) << " once the game had a window";
    }
    EXPECT_TRUE(stillThePlayer(game)) << "after " << nameOf(trial.request) << " in " << nameOf(trial.screen);
    return taken;
}

/// How long the program took to end, or nothing when it had not ended after a while.
std::optional<std::chrono::milliseconds> run(const Load& load, const Way& way, const Trial& trial) {
    if (trial.screen == Screen::Starting) {
        return runWhileStarting(load, trial);
    }
    const TempFolder save;
    preparePlayer(save.path());
    RunningProgram program(load.share("\"$HEXPOT\" --save-dir " + save.path()));
    goTo(program, way, trial.screen);
    std::this_thread::sleep_for(trial.delay);

    const SteadyClock::time_point asked = SteadyClock::now();
    switch (trial.request) {
    case Request::Close:
        program.requestClose();
        break;
    case Request::Interrupt:
        program.sendSignal(SIGINT);
        break;
    case Request::Terminate:
        program.sendSignal(SIGTERM);
        break;
    }
    const std::optional<Outcome> outcome = program.endWithin(30s);
    const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - asked);
    if (!outcome) {
        program.sendSignal(SIGKILL);
        return std::nullopt;
    }
    EXPECT_EQ(outcome->exitCode, 0) << outcome->output;
    EXPECT_TRUE(savedAtTheEnd(save.path())) << "after " << nameOf(trial.request) << " in " << nameOf(trial.screen);
    if (trial.screen == Screen::Play || trial.screen == Screen::Failed) {
        EXPECT_EQ(Store(save.path()).getInt("INT_INT_HEART_NUM", -1), 9);
    }
    return taken;
}

/// HEXPOT_SHUTDOWN_TRIALS asks for more sessions, each its own screen, moment and request, and HEXPOT_SHUTDOWN_SEED for
/// the same ones again. HEXPOT_SHUTDOWN_CLOSE_ONLY=1 asks for close requests alone wherever there is a window.
TEST(ShutdownTest, EveryRequestToEndIsAnsweredWithinASecondUnderLoad) {
    const char* trials = std::getenv("HEXPOT_SHUTDOWN_TRIALS");
    const char* seed = std::getenv("HEXPOT_SHUTDOWN_SEED");
    const char* closeOnly = std::getenv("HEXPOT_SHUTDOWN_CLOSE_ONLY");
    const int count = trials ? std::atoi(trials) : static_cast<int>(kScreens.size());
    const unsigned seedValue = seed ? static_cast<unsigned>(std::atol(seed)) : std::random_device()();
    std::cout << "seed " << seedValue << '\n';
    std::mt19937 random(seedValue);
    std::uniform_int_distribution<int> delay(0, 2000);
    std::uniform_int_distribution<int> earlyDelay(0, 300);
    // On a starved processor making the window alone can take a second, and its first picture as long again.
    std::uniform_int_distribution<int> startingDelay(0, 3000);

    const Way way = rehearseWay();
    const Load load;
    std::vector<long> times;
    for (int i = 0; i < count; ++i) {
        const Screen screen = kScreens.at(static_cast<std::size_t>(i) % kScreens.size());
        // Only a signal reaches a program without a window.
        const bool windowed = screen != Screen::Starting;
        const std::size_t last = windowed && closeOnly && std::atoi(closeOnly) != 0 ? 0 : kRequests.size() - 1;
        const Trial trial{
            screen, kRequests.at(std::uniform_int_distribution<std::size_t>(windowed ? 0 : 1, last)(random)),
            std::chrono::milliseconds(screen == Screen::Starting                                ? startingDelay(random)
                                      : screen == Screen::Opening || screen == Screen::Entering ? earlyDelay(random)
                                                                                                : delay(random))};
        const std::optional<std::chrono::milliseconds> taken = run(load, way, trial);
        const long milliseconds = taken ? taken->count() : -1;
        std::cout << nameOf(trial.request) << " in " << nameOf(trial.screen) << " after " << trial.delay.count()
                  << " ms: " << (taken ? std::to_string(milliseconds) + " ms" : "not ended") << std::endl;
        EXPECT_TRUE(taken && *taken < kPatience) << nameOf(trial.request) << " in " << nameOf(trial.screen);
        times.push_back(taken ? milliseconds : 1'000'000);
    }
    std::ranges::sort(times);
    std::cout << "times in ms: least " << times.front() << ", median " << times[times.size() / 2] << ", 90% "
              << times[times.size() * 9 / 10] << ", most " << times.back() << '\n';
}

} // namespace
} // namespace hexpot
