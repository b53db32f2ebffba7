/*
 * Looks for the window's close request from a second thread while a `Filling` object lives, and
 * calls `onClose` when it finds one. `Filling` sets and clears `m_filling` under the mutex, and
 * the thread sleeps on the condition variable while the flag is clear. Without an X11 window no
 * thread is started and `Filling` does nothing.
 */
#include "engine/backend/CloseWatch.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <utility>

namespace engine {
namespace {

/// The main thread's own reads within a frame may take the request in before the watch sees the display stir.
constexpr int kLookEveryMilliseconds = 10;

} // namespace

struct CloseWatch::Display {
    ::Display* connection = nullptr;
    ::Window window = 0;
    Atom protocols = 0;
    Atom closeRequest = 0;

    /// What the close button sends.
    static Bool isClose(::Display* /*connection*/, XEvent* event, XPointer display) {
        const auto& self = *reinterpret_cast<const Display*>(display);
        return static_cast<Bool>(event->type == ClientMessage && event->xclient.window == self.window &&
                                 event->xclient.message_type == self.protocols &&
                                 static_cast<Atom>(event->xclient.data.l[0]) == self.closeRequest);
    }
};

CloseWatch::CloseWatch(SDL_Window& window, std::function<void()> onClose) : m_onClose(std::move(onClose)) {
    SDL_SysWMinfo system;
    // SDL requires the version to be filled in before it is asked for the window's details.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return;
    }
    m_display = std::make_unique<Display>();
    m_display->connection = system.info.x11.display;
    m_display->window = system.info.x11.window;
    m_display->protocols = XInternAtom(m_display->connection, "WM_PROTOCOLS", False);
    m_display->closeRequest = XInternAtom(m_display->connection, "WM_DELETE_WINDOW", False);
    // Started last, since the thread uses the connection and atoms set above.
    m_thread = std::jthread([this](const std::stop_token& stop) { watch(stop); });
}

// `m_thread` is the last member and so is destroyed first: it is told to stop and joined while the
// mutex, the condition and the display data still exist.
CloseWatch::~CloseWatch() = default;

CloseWatch::Filling::Filling(CloseWatch* watch) : m_watch(watch && watch->m_display ? watch : nullptr) {
    if (m_watch) {
        {
            const std::scoped_lock lock(m_watch->m_mutex);
            m_watch->m_filling = true;
        }
        m_watch->m_changed.notify_all();
    }
}

CloseWatch::Filling::~Filling() {
    if (m_watch) {
        // Waits out a read in progress, as the watch holds this mutex while it searches the queue;
        // afterwards the main thread has the display to itself.
        const std::scoped_lock lock(m_watch->m_mutex);
        m_watch->m_filling = false;
    }
}

void CloseWatch::watch(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_filling; })) {
        // Released for the poll, or the end of a `Filling` could be held up for the full 10 ms.
        // The flag may change meanwhile, hence the second check below.
        lock.unlock();
        pollfd stirred{ConnectionNumber(m_display->connection), POLLIN, 0};
        poll(&stirred, 1, kLookEveryMilliseconds);
        lock.lock();
        if (!m_filling) {
            continue;
        }
        // Looks through what has come in and reads what waits: all but the close stays queued, in its order.
        XEvent close;
        if (XCheckIfEvent(m_display->connection, &close, &Display::isClose,
                          reinterpret_cast<XPointer>(m_display.get())) == True) {
            // The callback runs without the lock, and the thread then ends, so it is called at
            // most once.
            lock.unlock();
            m_onClose();
            return;
        }
    }
}

} // namespace engine
