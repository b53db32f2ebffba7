#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "engine/backend/Sdl.h"

namespace engine {

class Input;

/// The largest upright box of the design's shape in the middle of an area; bars fill the rest.
SDL_Rect fitFrame(Size design, int width, int height);

/// Turns a window's events into touches, keys, the wheel, and changes between foreground and background.
class Events {
public:
    explicit Events(SDL_Window& window) : m_window(window) {}

    using SteadyClock = std::chrono::steady_clock;

    /// Handles all waiting events; false once the player has closed the window.
    bool pump();
    /// Waits for an event, or until then if a time is given, and handles none: what it does is SDL's alone.
    static std::optional<SDL_Event> waitUntil(std::optional<SteadyClock::time_point> until);
    /// False for the close.
    bool handle(const SDL_Event& event);
    /// Whether the player has closed the window, between steps: the other events wait for the next pump.
    static bool closeWaiting();

private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleInput(const SDL_Event& event, Input& input);
    void handleFinger(const SDL_TouchFingerEvent& event, Input& input);
    Size windowSize() const;
    /// From the window's coordinates, which are not pixels on a HiDPI screen.
    Vec2 toDesign(Vec2 point) const;

    SDL_Window& m_window;
    std::map<SDL_FingerID, int> m_touchOfFinger;
    int m_lastTouch = 0;
};

} // namespace engine
