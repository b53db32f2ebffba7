#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

/// An effect as it waits to be played: 16-bit samples at the mix's rate, interleaved, and one channel where the file
/// had one. A quarter of what the mix's stereo floats would take; the voices turn it into floats as they read.
struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;

    std::size_t frames() const { return values.size() / static_cast<std::size_t>(channels); }
};

/// Interleaved stereo floats as the device's decoder gives them; one channel when both are the same throughout.
Samples heldAsSamples(std::span<const float> stereo);

/// The effects that sound now, on a fixed number of voices, added into the mix's buffers. The game starts and stops
/// them while the device's thread mixes; what is started begins with the next buffer mixed.
class Voices {
public:
    static constexpr int kCount = 32;

    /// On a free voice, or else on that of the oldest effect that does not loop. The samples must outlive every mix
    /// that may read them.
    void start(const Samples& samples, unsigned id, bool loops);
    /// An id that is not sounding is ignored.
    void stop(unsigned id);
    /// Adds what sounds into interleaved stereo, a mono effect equally into both speakers.
    void mixInto(std::span<float> stereo);

private:
    struct Voice {
        const Samples* samples = nullptr;
        std::size_t at = 0;
        unsigned id = 0;
        bool loops = false;
    };

    std::mutex m_mutex;
    std::array<Voice, kCount> m_voices{};
};

} // namespace engine
