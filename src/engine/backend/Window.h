#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"

namespace engine {

/// The desktop window of the running Engine, and the main loop. Make it after the engine and destroy it before.
class Window {
public:
    /// Makes the View, unless the application has. Throws std::runtime_error, with a line for the player, when
    /// there is no display.
    Window(const std::string& title, const GlAttributes& attributes);
    ~Window();

    /// Any picture of the content.
    void setIcon(const std::string& picture);
    /// Steps and draws the game until the window is closed or asked to end.
    void run();
    /// From any thread, while the window lives: `run` returns as if the player had closed the window, now or, when
    /// it is not running, as soon as it starts.
    void askToEnd();
    /// From any thread, while the window lives: ends the game and the process, with exit status 0, as soon as the
    /// game is between events. It waits for no frame and draws none: the engine saves what is pending and closes
    /// the store (`Engine::finish`), and the system takes back the rest, the window with it.
    [[noreturn]] void end();
    /// On the main thread, once another thread has begun `end`: lets go of the game, which that thread waits for, and
    /// waits for the process to end.
    [[noreturn]] void awaitEnd();

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
