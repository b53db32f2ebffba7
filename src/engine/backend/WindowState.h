#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/backend/Events.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Sdl.h"
#include "engine/backend/Window.h"
#include "engine/scene/DrawList.h"

namespace engine {

/// What the window holds. Window.cpp makes and draws it; Loop.cpp runs it.
class Window::State {
public:
    using SteadyClock = std::chrono::steady_clock;

    explicit State(const GlAttributes& attributes);
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State();

    void setIcon(const Bitmap& icon);
    void run();
    [[noreturn]] void end();
    [[noreturn]] void awaitEnd();

private:
    /// Lets go of the game for the length of `work`, which touches none of it. Once the end has been asked for, the
    /// main thread begins no such work (no frame, no wait), takes the game no more, and waits for the process to end.
    template <class Work>
    auto released(Work work) {
        m_held.unlock();
        if (m_ending) {
            parkForGood();
        }
        auto result = work();
        if (m_ending) {
            parkForGood();
        }
        m_held.lock();
        return result;
    }
    [[noreturn]] static void parkForGood();
    /// Takes the window off the screen at once, from any thread: the process may take a while yet to end on a busy
    /// processor, since the system takes its memory back before it closes its connection to the display.
    void vanish();
    /// Waits for an event, or until then, and handles all that are waiting; false once the game is to end.
    bool waitUntil(std::optional<SteadyClock::time_point> until);
    /// By now the application has had its say on the view and on the design size. The first picture is drawn unseen,
    /// so that its textures are ready when the window shows. False when the game is to end first: it stays hidden.
    bool show();
    /// Waits for the textures of the picture in hand, answering events meanwhile; false when the game is to end.
    bool presentWhenReady();
    /// False while the list's textures are still being decoded, with nothing drawn.
    bool present();
    void countFrame();

    /// The main thread holds it whenever the game's code runs, from the window's making on: steps, events and the
    /// building of a frame's list. It lets go only while it waits for events and while the renderer fills and shows
    /// a frame. So another thread that takes it finds the game between events, with each one's changes committed.
    std::mutex m_game;
    std::unique_lock<std::mutex> m_held{m_game};
    std::thread::id m_mainThread = std::this_thread::get_id();
    std::atomic<bool> m_ending = false;
    SdlSubsystem m_video;
    SdlPtr<SDL_Window> m_window;
    Renderer m_renderer;
    Events m_events;
    DrawList m_list;
    SteadyClock::time_point m_countingSince = SteadyClock::now();
    int m_framesCounted = 0;
};

} // namespace engine
