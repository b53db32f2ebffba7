/*
 * Runs whole sessions of the real program and records how each one ends. rehearseWay first
 * collects the pictures of the buttons from a windowless game, and drawTrials decides where, how
 * and when to end. endSession then prepares a save, clicks through to the trial's screen by those
 * pictures, waits, makes the request and measures the time and processor use until the end. A
 * trial without a window takes a path of its own, which watches the process status instead of the
 * screen. The save is read last, once the program is gone.
 */
#include "driver/desktop/Sessions.h"

#include <pthread.h>
#include <sched.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "driver/TempFolder.h"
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

constexpr auto kPatience = 30s;

/// Busy and idle time of each processor, in clock ticks, from the system's counts since it started.
std::vector<std::pair<long long, long long>> processorTimes() {
    std::ifstream stat("/proc/stat");
    std::vector<std::pair<long long, long long>> times;
    for (std::string line; std::getline(stat, line);) {
        // The line "cpu " sums up the processors and is left out. "cpu0", "cpu1" and so on keep
        // their order, since the caller uses the place in the list as the processor's number.
        if (!line.starts_with("cpu") || line[3] == ' ') {
            continue;
        }
        std::istringstream fields(line.substr(line.find(' ')));
        long long busy = 0;
        long long idle = 0;
        long long value = 0;
        for (int i = 0; fields >> value; ++i) {
            // idle and iowait
            (i == 3 || i == 4 ? idle : busy) += value;
        }
        times.emplace_back(busy, idle);
    }
    return times;
}

int leastUsedProcessor() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    // The counts run from the system's start, so the present load is the difference between two
    // readings: 10 busy and 40 idle ticks make a share of 0.2.
    const auto before = processorTimes();
    std::this_thread::sleep_for(500ms);
    const auto after = processorTimes();
    int best = -1;
    // Above the highest possible share, 1, so that even a fully busy processor can be chosen.
    double leastBusy = 2;
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        const double busy = static_cast<double>(after[i].first - before[i].first);
        const double idle = static_cast<double>(after[i].second - before[i].second);
        // A processor without a counted tick is taken as fully busy, which also avoids dividing by
        // zero.
        const double share = busy + idle > 0 ? busy / (busy + idle) : 1;
        if (CPU_ISSET(i, &allowed) && share < leastBusy) {
            leastBusy = share;
            best = static_cast<int>(i);
        }
    }
    return std::max(best, 0);
}

/// A player who has won the levels before it.
void preparePlayer(const std::string& folder) {
    Store store(folder);
    store.setInt("INT_INT_UNLOCK_NUM", kSessionLevel);
    store.setInt("INT_INT_SHOW_LEVEL", kSessionLevel);
    store.setBool("BOOL_BOOL_WIN_RAIN_BALL", true);
    // With a session level of 3 this marks levels 1 and 2; readSave looks for the first of these
    // marks again after the session.
    for (int level = 1; level < kSessionLevel; ++level) {
        store.setInt("STAR" + std::to_string(level), 1);
    }
}

/// The journal is removed only when the store is closed in order, after the game's last writes; a killed game leaves
/// it behind. So this must be asked before anything here opens the save.
void readSave(const std::string& folder, SessionEnd& end) {
    end.closedInOrder = !std::filesystem::exists(std::filesystem::path(folder) / "save.db-wal");
    const Store store(folder);
    end.stillThePlayer = store.getInt("INT_INT_UNLOCK_NUM", -1) == kSessionLevel && store.getInt("STAR1", -1) == 1;
    end.endFlag = store.getInt("INT_INT_FLAG_NUM", -1);
    end.lives = store.getInt("INT_INT_HEART_NUM", -1);
}

/// Clicks the button until the next one shows. Clicks are some seconds apart, since a button may take none until its
/// screen has settled, and a second one in time might undo the first.
void clickUntilShown(RunningProgram& program, const std::string& what, const Look& button, const Look& next) {
    constexpr auto kBetweenClicks = 5s;
    // Left at the clock's epoch, so that the first click normally need not wait out the five
    // seconds.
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

// Walks the screens in order and returns at the one asked for. The opening needs no step, since
// the constructor of RunningProgram has already waited for the window. Failed has no test of its
// own: it is what remains after the last step.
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
        // Clicks once and does not wait for the effect, so that the trial's delay runs while the
        // level is being entered.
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

/// Whether the process has taken SIGINT and SIGTERM for itself, as the system shows: by handlers, or by leaving them
/// blocked for a thread that waits for them.
bool takesQuitSignals(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // Signal n is bit n - 1 of the mask: SIGINT, 2, gives 0x2 and SIGTERM, 15, gives 0x4000,
    // together 0x4002.
    const unsigned long long wanted = (1ULL << (SIGINT - 1)) | (1ULL << (SIGTERM - 1));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigCgt:") || line.starts_with("SigBlk:")) {
            const unsigned long long taken = std::stoull(line.substr(line.find_first_not_of(" \t", 7)), nullptr, 16);
            // Both signals must be in the same mask; one caught and the other blocked does not
            // count.
            if ((taken & wanted) == wanted) {
                return true;
            }
        }
    }
    return false;
}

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

int signalFor(Request request) {
    return request == Request::Interrupt ? SIGINT : SIGTERM;
}

/// Waits for the end from the moment of the request.
void awaitEnd(std::future<Outcome>& ending, int pid, SteadyClock::time_point asked, SessionEnd& end) {
    if (ending.wait_for(kPatience) == std::future_status::timeout) {
        // SIGKILL can be neither caught nor blocked, so the get below needs no limit. The time
        // taken stays empty, which tells a killed session from one that ended on request.
        kill(pid, SIGKILL);
        end.outcome = ending.get();
        return;
    }
    end.taken = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - asked);
    end.outcome = ending.get();
}

/// Only a signal reaches a program that has no window yet.
SessionEnd endWhileStarting(const Load& load, const Trial& trial) {
    // The desktop and the folder are declared before the future, so they are destroyed after it.
    const VirtualDesktop desktop;
    const TempFolder folder;
    const std::string game = folder / "game";
    const std::string state = folder / "state";
    preparePlayer(game);
    int pid = 0;
    std::future<Outcome> ending = start({.arguments = {"--save-dir", game},
                                         .environment = {{"XDG_STATE_HOME", state}},
                                         .processor = load.processor(),
                                         .program = {}},
                                        pid);
    // Before it takes its signals, the system ends it at once; from the moment it can first answer.
    const SteadyClock::time_point started = SteadyClock::now();
    // The limit keeps a program that does not take the signals, or has already ended, from holding
    // this loop for ever.
    while (!takesQuitSignals(pid) && SteadyClock::now() - started < kPatience) {
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(trial.delay);
    SessionEnd end;
    // Has to be read while the process still exists. The outcome later gives the total, and the
    // difference is the cost of ending: 900 ms in all, with 650 before the request, makes 250.
    const double before = processorMilliseconds(pid);
    const SteadyClock::time_point asked = SteadyClock::now();
    kill(pid, signalFor(trial.request));
    awaitEnd(ending, pid, asked, end);
    end.processorAfterRequest = end.outcome.processorMilliseconds - before;
    end.beganLoading = beganLoading(state);
    readSave(game, end);
    return end;
}

} // namespace

const char* nameOf(Screen screen) {
    // The names follow the order of the enumerators, whose values are the indices; at throws for a
    // value beyond them.
    constexpr std::array kNames{"the start",        "the opening", "the title",       "the map",
                                "entering a level", "play",        "the failed layer"};
    return kNames.at(static_cast<std::size_t>(screen));
}

const char* nameOf(Request request) {
    constexpr std::array kNames{"a close request", "SIGINT", "SIGTERM"};
    return kNames.at(static_cast<std::size_t>(request));
}

std::vector<Trial> drawTrials(int count, unsigned seed, bool closeOnly) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 2000);
    std::uniform_int_distribution<int> earlyDelay(0, 300);
    // On a starved processor making the window alone can take a second, and its first picture as long again.
    std::uniform_int_distribution<int> startingDelay(0, 3000);
    std::vector<Trial> trials;
    for (int i = 0; i < count; ++i) {
        // Trial 9 gets 9 % 7 = 2, the title. Just the request and the delay are random, and they
        // share one generator, so one more draw would change the later trials of a given seed.
        const Screen screen = kScreens.at(static_cast<std::size_t>(i) % kScreens.size());
        const bool windowed = screen != Screen::Starting;
        // As numbers, 0 is a close request, 1 SIGINT and 2 SIGTERM. Without a window the range is
        // 1 to 2 even under closeOnly; with one it is 0 to 2, or 0 alone under closeOnly.
        const int first = windowed ? 0 : 1;
        const int last = windowed && closeOnly ? 0 : 2;
        const auto request = static_cast<Request>(std::uniform_int_distribution<int>(first, last)(random));
        const int wait = screen == Screen::Starting                                ? startingDelay(random)
                         : screen == Screen::Opening || screen == Screen::Entering ? earlyDelay(random)
                                                                                   : delay(random);
        trials.push_back({screen, request, std::chrono::milliseconds(wait)});
    }
    return trials;
}

// The processor is chosen before the spinners start, so that their own load does not sway the
// choice.
Load::Load(int threads, std::optional<int> processor) : m_processor(processor ? *processor : leastUsedProcessor()) {
    for (int i = 0; i < threads; ++i) {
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

Load::~Load() {
    // Must come first: clearing joins the threads, which would spin for ever without the flag.
    m_stop = true;
    m_spinners.clear();
}

// Plays the route in order, picturing each button on its own screen before the tap that leaves it.
// Two names stand for different looks: Button_exit is first in the drawer and then in the popup,
// and Button_start is on the title and on the failed layer. The shots counter is pictured but not
// tapped.
Way rehearseWay() {
    LevelDriver game(StartAt::Title);
    standAt(kSessionLevel);
    unlockItemsBefore(kSessionLevel);
    const Look start = lookAndTap(game, game.widget("Button_start"));
    game.waitToSee<SelectLevel>("the map");
    const Look level = lookAndTap(game, levelButton(game, kSessionLevel));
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

SessionEnd endSession(const Load& load, const Way& way, const Trial& trial) {
    if (trial.screen == Screen::Starting) {
        return endWhileStarting(load, trial);
    }
    const TempFolder save;
    preparePlayer(save.path());
    RunningProgram program(
        {.arguments = {"--save-dir", save.path()}, .environment = {}, .processor = load.processor(), .program = {}});
    goTo(program, way, trial.screen);
    std::this_thread::sleep_for(trial.delay);

    SessionEnd end;
    const double before = processorMilliseconds(program.pid());
    const SteadyClock::time_point asked = SteadyClock::now();
    if (trial.request == Request::Close) {
        program.requestClose();
    } else {
        program.sendSignal(signalFor(trial.request));
    }
    if (const std::optional<Outcome> outcome = program.endWithin(kPatience)) {
        end.taken = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - asked);
        end.outcome = *outcome;
    } else {
        // The timed-out endWithin left the future usable, so it can be asked again for the outcome
        // of the kill.
        program.sendSignal(SIGKILL);
        end.outcome = *program.endWithin(kPatience);
    }
    end.processorAfterRequest = end.outcome.processorMilliseconds - before;
    end.beganLoading = true;
    // Comes after the end, since readSave takes a journal that is still there as the sign of a
    // killed game.
    readSave(save.path(), end);
    return end;
}

} // namespace hexpot
