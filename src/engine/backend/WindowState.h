#pragma once

#include <chrono>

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
    void hide();

private:
    /// By now the application has had its say on the view and on the design size. The first picture is drawn unseen,
    /// so that its textures are ready when the window shows. False when the game is to end first: it stays hidden.
    bool show();
    /// Waits for the textures of the picture in hand, answering events meanwhile; false when the game is to end.
    bool presentWhenReady();
    /// False while the list's textures are still being decoded, with nothing drawn.
    bool present();
    void countFrame();

    SdlSubsystem m_video;
    SdlPtr<SDL_Window> m_window;
    Renderer m_renderer;
    Events m_events;
    DrawList m_list;
    SteadyClock::time_point m_countingSince = SteadyClock::now();
    int m_framesCounted = 0;
};

} // namespace engine
