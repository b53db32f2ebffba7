#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Bitmap.h"
#include "engine/scene/Texture.h"

namespace engine {

/// The threads that decode pictures, for the main thread, which alone submits, cancels and receives. The engine owns
/// it; ending it drops the decodes not begun, lets those in hand finish unseen, and joins its threads.
///
/// A decode's pixels reach the main thread only through `deliver`, which the director calls at the start of every
/// step and a window calls whenever it wakes: so whatever `done` touches is the main thread's alone.
class DecodePool : public Service<DecodePool> {
public:
    using Ticket = std::uint64_t;
    using Done = std::function<void(Bitmap pixels)>;

    /// With no count, one thread fewer than the machine has processors, and at most four. They start with the first
    /// decode.
    explicit DecodePool(int threads = 0);
    ~DecodePool();

    /// Decodes the file, as decodeTexture does, on one of the pool's threads. `done` runs in a later `deliver`.
    Ticket submit(const Texture& texture, Alpha alpha, Done done);
    /// Its `done` is never called. A decode not begun is not begun; one in hand is dropped when it ends.
    void cancel(Ticket ticket);
    /// Submitted, and neither delivered nor cancelled.
    bool isPending(Ticket ticket) const;
    /// Runs the `done` of every decode finished so far, in the order in which they finished.
    void deliver();
    /// Waits until a decode has finished, or at once when none is pending, and delivers. For those that draw with no
    /// window, which have nothing else to wait for.
    void awaitDelivery();

    /// Called on a pool thread each time a decode has finished, as a window uses to end its wait for events. It must
    /// be safe on any thread; null for none.
    void setWake(std::function<void()> wake);
    /// From any thread: begins no more decodes, for the program is ending; those in hand end with it. Nothing is
    /// delivered from then on.
    void stop();

private:
    struct Job {
        Ticket ticket = 0;
        /// A copy, for a decode in hand may outlive the engine's other parts.
        Texture texture;
        Alpha alpha = Alpha::Straight;
    };
    struct Finished {
        Ticket ticket = 0;
        Bitmap pixels;
    };

    void work();

    mutable std::mutex m_mutex;
    std::condition_variable m_jobWaiting;
    std::condition_variable m_finished;
    std::deque<Job> m_jobs;
    std::vector<Finished> m_done;
    /// Of the tickets not yet delivered: main thread only.
    std::map<Ticket, Done> m_waiting;
    std::function<void()> m_wake;
    int m_threadCount = 0;
    Ticket m_lastTicket = 0;
    std::size_t m_inHand = 0;
    bool m_stopped = false;
    std::vector<std::jthread> m_threads;
};

} // namespace engine
