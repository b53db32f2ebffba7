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
    /// Steps and draws the game until the window is closed or asked to end, and hides it then.
    void run();
    /// From any thread, while the window lives: `run` returns as if the player had closed the window, now or, when
    /// it is not running, as soon as it starts.
    void askToEnd();

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
