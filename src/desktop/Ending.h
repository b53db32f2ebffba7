#pragma once

#include <csignal>
#include <mutex>
#include <thread>

namespace engine {
class Window;
}

namespace hexpot {

/// What SIGINT, SIGTERM and SIGHUP mean, from the start of `main` to the end of the process. They are taken by a
/// thread of their own, which waits for them.
/// - Until the game has a window, nothing has been played: a signal ends the program as it would without this, and
///   its parent sees that signal.
/// - While the game runs in its window, a signal ends it in order, as closing the window does: this thread takes the
///   game from the main thread between events and ends it (`Window::end`).
/// - Once the end has begun, another signal ends the program at once, as the player who sends it wants.
/// The window lives until the process ends once this thread has begun to end the game in it: a main thread that
/// leaves the game meanwhile, by an exception, lets go of the game and waits for that end.
class Ending {
public:
    /// First thing in `main`, before any other thread is made: every later thread leaves the signals to this.
    Ending();
    Ending(const Ending&) = delete;
    Ending& operator=(const Ending&) = delete;
    ~Ending();

    /// For as long as it lives, a signal ends the game in the window.
    class Armed {
    public:
        Armed(const Armed&) = delete;
        Armed& operator=(const Armed&) = delete;
        /// The game is ending: from now on a signal ends the program at once. When a signal has begun the end
        /// already, on the signals' thread, this lets go of the game for it and waits for the process to end.
        ~Armed();

    private:
        friend class Ending;
        explicit Armed(Ending& ending) : m_ending(ending) {}
        Ending& m_ending;
    };
    /// Once the window is there, and before the game is launched in it.
    [[nodiscard]] Armed arm(engine::Window& window);

private:
    /// Signalled: the signals' thread is ending the game in the window. Over: a signal ends the program at once.
    enum class Stage { Starting, Running, Signalled, Over };

    void listen();

    sigset_t m_signals{};
    std::mutex m_mutex;
    Stage m_stage = Stage::Starting;
    engine::Window* m_window = nullptr;
    bool m_closing = false;
    std::thread m_listener;
};

} // namespace hexpot
