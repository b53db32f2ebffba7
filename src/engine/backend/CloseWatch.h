#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct SDL_Window;

namespace engine {

/// Only the main thread reads the display's events, and not while it fills a frame's pixels, which on a starved
/// processor takes a good part of a second. Meanwhile a thread of this watches the display for the player's close
/// request alone and answers it with `onClose`, so that the end need not wait for the frame; every other event stays
/// where it was for the main thread. On an X display; elsewhere the close waits for the frame.
class CloseWatch {
public:
    /// `onClose` runs on the watch's thread, while the main thread is filling.
    CloseWatch(SDL_Window& window, std::function<void()> onClose);
    CloseWatch(const CloseWatch&) = delete;
    CloseWatch& operator=(const CloseWatch&) = delete;
    ~CloseWatch();

    /// For as long as one lives, the main thread reads no events, and the watch looks.
    class Filling {
    public:
        explicit Filling(CloseWatch* watch);
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;
        ~Filling();

    private:
        CloseWatch* m_watch;
    };

private:
    struct Display;

    void watch(const std::stop_token& stop);

    std::unique_ptr<Display> m_display;
    std::function<void()> m_onClose;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// Only while it is set does the watch read from the display; the main thread clears it before it reads again.
    /// So the main thread never waits on a display whose events another thread has just taken in.
    bool m_filling = false;
    std::jthread m_thread;
};

} // namespace engine
