#include "desktop/Ending.h"

#include <pthread.h>

#include <cstdlib>
#include <iostream>

#include "engine/backend/Window.h"

namespace hexpot {
namespace {

/// As if the signal had not been caught: its parent sees the program ended by it.
[[noreturn]] void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    // Only when something else has the signal ignored.
    std::_Exit(128 + signal);
}

} // namespace

Ending::Ending() {
    sigemptyset(&m_signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&m_signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &m_signals, nullptr);
    m_listener = std::thread([this] { listen(); });
}

Ending::~Ending() {
    {
        const std::scoped_lock lock(m_mutex);
        m_closing = true;
    }
    pthread_kill(m_listener.native_handle(), SIGHUP);
    m_listener.join();
}

Ending::Armed Ending::arm(engine::Window& window) {
    const std::scoped_lock lock(m_mutex);
    m_window = &window;
    m_stage = Stage::Running;
    return Armed(*this);
}

Ending::Armed::~Armed() {
    std::unique_lock lock(m_ending.m_mutex);
    if (m_ending.m_stage == Stage::Signalled) {
        lock.unlock();
        m_ending.m_window->awaitEnd();
    }
    m_ending.m_window = nullptr;
    m_ending.m_stage = Stage::Over;
}

void Ending::listen() {
    while (true) {
        int signal = 0;
        if (sigwait(&m_signals, &signal) != 0) {
            continue;
        }
        engine::Window* window = nullptr;
        {
            const std::scoped_lock lock(m_mutex);
            if (m_closing) {
                return;
            }
            if (m_stage != Stage::Running) {
                endBy(signal);
            }
            m_stage = Stage::Signalled;
            window = m_window;
        }
        // From now on the signals' own action ends the program at once. This thread ends the game itself, rather
        // than wait for the main thread to get round to it: on a busy processor every handover costs a turn. The lock
        // is not held meanwhile, since the end waits for the game, which the main thread may hold as it leaves.
        for (const int other : {SIGINT, SIGTERM, SIGHUP}) {
            std::signal(other, SIG_DFL);
        }
        pthread_sigmask(SIG_UNBLOCK, &m_signals, nullptr);
        try {
            window->end();
        } catch (const std::exception& error) {
            // The save may not be closed in order: its journal is folded in at the next start.
            std::cerr << "hexpot: the game could not end in order: " << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }
}

} // namespace hexpot
