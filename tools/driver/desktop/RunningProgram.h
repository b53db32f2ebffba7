#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Prelude.h"
#include "driver/Desktop.h"
#include "driver/Driver.h"

namespace hexpot {

struct Outcome {
    /// -1 when it did not exit by itself.
    int exitCode = -1;
    /// The one that ended it, if a signal did.
    int signal = 0;
    /// Of all its threads, user and system, as the system reports to the parent that waits for it.
    double processorMilliseconds = 0;
    std::string output;
};

/// Runs a shell command in which $HEXPOT is the real program, unless the environment names another copy of it.
Outcome runShell(const std::string& command);

/// The real program (or the copy that $HEXPOT names), started straight from this process, so that its end and its
/// processor time can be read.
struct Launch {
    /// After the program's name.
    std::vector<std::string> arguments;
    /// Added to this process's own.
    std::vector<std::pair<std::string, std::string>> environment;
    /// The one processor that it may run on.
    std::optional<int> processor;
    /// Another program in place of the game.
    std::string program;
};

/// Its outcome comes once it has ended; `pid` is the program's at once. It is killed if this process ends first.
std::future<Outcome> start(const Launch& launch, int& pid);

/// What all the threads of a running process have had of the processors so far, from the system's accounting.
double processorMilliseconds(int pid);

/// A part of the screen as a game without a window draws it, blurred so that a window of any size can match it.
class Look {
public:
    Look(Driver& game, Rect area);
    Look(Driver& game, const Node& node);

    /// From 0 to 255, per channel.
    float differenceFrom(const Bitmap& screen) const;
    Vec2 centreOn(const Bitmap& screen) const;

private:
    /// The mean red, green and blue of each square of a grid over the area.
    std::vector<float> blur(const Bitmap& screen) const;

    Size m_designSize = visibleSize();
    Rect m_area;
    std::vector<float> m_blurred;
};

/// How a button looks, taken before it is tapped; then a second passes.
Look lookAndTap(Driver& game, Widget* button);

/// The real program on a virtual desktop, watched and clicked from outside. Nothing here depends on how fast it runs.
class RunningProgram {
public:
    /// Returns once its window is there.
    explicit RunningProgram(const std::string& command);
    explicit RunningProgram(const Launch& launch);
    ~RunningProgram();

    /// Looks at the window again and again. Throws when the program ends first, or after minutes.
    void waitUntil(const std::string& what, const std::function<bool()>& condition);
    // About what the window showed when it was last looked at.
    bool shows(const Look& look) const;
    bool showsRatherThan(const Look& look, const Look& other) const;

    void click(const Look& look) const;
    void clickWhenShown(const std::string& what, const Look& look);
    /// The most memory that it has had resident so far.
    double peakMegabytes() const;
    /// The memory that it has resident now.
    double residentMegabytes() const;
    /// Closes the window as a player would, and waits for the end.
    Outcome close();

    // Asking it to end, without waiting
    /// As a window manager does for its close button.
    void requestClose() const;
    void sendSignal(int signal) const;
    /// The end, once it has come within that time.
    std::optional<Outcome> endWithin(std::chrono::milliseconds patience);
    int pid() const { return m_pid; }

private:
    void findWindow();
    /// A field of the system's status of the process, given in kilobytes.
    double statusMegabytes(const char* field) const;

    VirtualDesktop m_desktop;
    /// Before the outcome, which may fill it in.
    int m_pid = 0;
    std::future<Outcome> m_outcome;
    unsigned long m_window = 0;
    Bitmap m_screen;
};

} // namespace hexpot
