#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"

namespace engine {

/// From then on SIGINT, SIGTERM and SIGHUP end the program: at once until a Window is made, since nothing has been
/// played, and from then on as a closed window does. The Window calls it too; the sooner, the fewer signals kill.
void catchQuitSignals();

/// The desktop window of the running Engine, and the main loop. Make it after the engine and destroy it before.
class Window {
public:
    /// Makes the View, unless the application has. Throws std::runtime_error, with a line for the player, when
    /// there is no display.
    Window(const std::string& title, const GlAttributes& attributes);
    ~Window();

    /// Any picture of the content.
    void setIcon(const std::string& picture);
    /// Steps and draws the game until the window is closed, or SIGINT or SIGTERM arrives.
    void run();

private:
    class State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
