// The main loop: one wait, for the next step or for an event, whichever comes first. A finished decode and a request
// to end from another thread are events too, so nothing here looks at anything again and again. The loop holds the
// game but while it waits and while the renderer works, which is where the end may take it.

#include <SDL_syswm.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/backend/WindowState.h"
#include "engine/core/FramePacer.h"
#include "engine/scene/DecodePool.h"
#include "engine/scene/Director.h"

namespace engine {

void Window::State::run() {
    Engine& engine = Engine::get();
    // A request that came while the game started is answered before anything is stepped or drawn.
    if (!m_events.pump()) {
        return;
    }
    engine.step();
    if (!show()) {
        return;
    }

    FramePacer pacer;
    SteadyClock::time_point before = SteadyClock::now();
    std::optional<SteadyClock::time_point> wakeAt = before;
    bool waitingForPictures = false;
    while (waitUntil(wakeAt)) {
        DecodePool::get().deliver();
        if (engine.isInBackground()) {
            // Until the window comes back, which is an event.
            wakeAt.reset();
            before = SteadyClock::now();
            continue;
        }
        if (waitingForPictures) {
            // No step runs meanwhile: the time waited counts as a slow frame, as when decoding held the frame up.
            waitingForPictures = !present();
            wakeAt = waitingForPictures ? std::nullopt : std::optional(SteadyClock::now());
            continue;
        }
        const FramePacer::Seconds interval(Director::get().animationInterval());
        const SteadyClock::time_point now = SteadyClock::now();
        const int steps = pacer.stepsDue(now - std::exchange(before, now), interval);
        for (int i = 0; i < steps; ++i) {
            engine.step();
            // On a starved processor five steps can take a good part of a second.
            if (Events::closeWaiting()) {
                return;
            }
            // Another thread waits to end the game: it gets it at the frame, which then does not begin.
            if (m_ending) {
                break;
            }
        }
        if (steps > 0) {
            waitingForPictures = !present();
        }
        wakeAt.reset();
        if (!waitingForPictures) {
            wakeAt = now + std::chrono::duration_cast<SteadyClock::duration>(pacer.untilNextStep(interval));
        }
    }
}

bool Window::State::waitUntil(std::optional<SteadyClock::time_point> until) {
    const std::optional<SDL_Event> event = released([until] { return Events::waitUntil(until); });
    if (event && !m_events.handle(*event)) {
        return false;
    }
    return m_events.pump();
}

bool Window::State::presentWhenReady() {
    while (!present()) {
        if (!waitUntil(std::nullopt)) {
            return false;
        }
        DecodePool::get().deliver();
    }
    return true;
}

void Window::State::parkForGood() {
    while (true) {
        pause();
    }
}

void Window::State::awaitEnd() {
    // An exception that left `released` has let go already.
    if (m_held.owns_lock()) {
        m_held.unlock();
    }
    parkForGood();
}

void Window::State::vanish() {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    // The display's own call, which any thread may make and which waits for no answer. Elsewhere the window goes with
    // the process.
    if (SDL_GetWindowWMInfo(m_window.get(), &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11) {
        XUnmapWindow(system.info.x11.display, system.info.x11.window);
        XFlush(system.info.x11.display);
    }
}

void Window::State::end() {
    if (std::this_thread::get_id() != m_mainThread) {
        m_ending = true;
        // The main thread lets go at its next wait or frame at the latest, and takes the game no more.
        m_game.lock();
    }
    vanish();
    Engine::get().finish();
    std::_Exit(EXIT_SUCCESS);
}

void Window::run() {
    m_state->run();
    // Answered: a later window runs until its own request, and not a second one sent to this.
    SDL_FlushEvent(SDL_QUIT);
}

void Window::end() {
    m_state->end();
}

void Window::awaitEnd() {
    m_state->awaitEnd();
}

} // namespace engine
