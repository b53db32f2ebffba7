#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/desktop/RunningProgram.h"

// Sessions of the real program that are ended by a close request or a signal at a chosen moment, on a processor that
// it shares with busy threads: what the shutdown test checks and the bench times.
namespace hexpot {

/// Starting is before there is a window to close, the opening the moment it appears, and entering the moment after
/// the level's Play, while its pictures are got ready.
enum class Screen { Starting, Opening, Title, Map, Entering, Play, Failed };
inline constexpr std::array kScreens{Screen::Starting, Screen::Opening, Screen::Title, Screen::Map,
                                     Screen::Entering, Screen::Play,    Screen::Failed};
const char* nameOf(Screen screen);

enum class Request { Close, Interrupt, Terminate };
const char* nameOf(Request request);

struct Trial {
    Screen screen;
    Request request;
    std::chrono::milliseconds delay;
};

/// The seven screens in turn, with a request and a moment drawn from the seed; only a signal reaches a program
/// without a window. `closeOnly` asks for close requests wherever there is a window.
std::vector<Trial> drawTrials(int count, unsigned seed, bool closeOnly);

/// Threads that do nothing but spin on one processor, which the program is then made to share with them: a machine
/// with far more work than processors, without slowing the rest of this one. The processor is the one that the
/// machine used least while it was watched for a moment, unless one is named.
class Load {
public:
    explicit Load(int threads, std::optional<int> processor = std::nullopt);
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;
    ~Load();

    int processor() const { return m_processor; }
    int threads() const { return static_cast<int>(m_spinners.size()); }

private:
    int m_processor = 0;
    std::atomic<bool> m_stop = false;
    std::vector<std::jthread> m_spinners;
};

/// The buttons on the way from the title to the failed layer, as the game without a window shows them, and the
/// counter of shots, which only a level has.
struct Way {
    Look start, level, play, shots, drawer, pause, quit, failed;
};
/// Played once without a window, before any session.
Way rehearseWay();

/// What a session's end showed.
struct SessionEnd {
    Outcome outcome;
    /// From the request to the end; none when it had not ended after 30 s, and was killed.
    std::optional<std::chrono::milliseconds> taken;
    /// What the program had of the processors from the request to its end.
    double processorAfterRequest = 0;
    /// The store's journal was folded into the save and removed, which only a store closed in order does.
    bool closedInOrder = false;
    /// The progress that the player had before is still in the save.
    bool stillThePlayer = false;
    /// The title writes a flag that a game which has shown it saves at its end; -1 when absent.
    int endFlag = -1;
    /// The lives in the save: a level that was begun has taken one of the ten.
    int lives = -1;
    /// The game's log shows that it got as far as loading its first screen.
    bool beganLoading = false;
};

/// Runs the program to the trial's screen, waits the trial's moment and asks it to end.
SessionEnd endSession(const Load& load, const Way& way, const Trial& trial);

/// The level that the sessions play: the first that neither teaches nor hands anything over.
inline constexpr int kSessionLevel = 3;

} // namespace hexpot
