#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

/// A sound as a voice reads it: frames at the mix's rate, of one channel or two, interleaved, from the first.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// The same from the first frame to the last.
    virtual int channels() const = 0;
    /// Fills `into` with whole frames from where the last read ended, and says how many: none only at the end.
    virtual std::size_t read(std::span<float> into) = 0;
    /// Back to the first frame, for a loop; false when the sound cannot go back.
    virtual bool rewind() = 0;
};

/// An effect as it waits to be played. Each voice that plays it reads it through a stream of its own.
class Sound {
public:
    virtual ~Sound() = default;

    /// Null when the sound cannot be read.
    virtual std::unique_ptr<SoundStream> open() const = 0;
};

/// An effect held as it sounds: 16-bit samples at the mix's rate, interleaved, and one channel where the file had one.
class Samples : public Sound {
public:
    Samples(int channelCount, std::vector<std::int16_t> samples) : channels(channelCount), values(std::move(samples)) {}

    std::size_t frames() const { return values.size() / static_cast<std::size_t>(channels); }
    std::unique_ptr<SoundStream> open() const override;

    int channels;
    std::vector<std::int16_t> values;
};

/// Interleaved stereo floats as the device's decoder gives them; one channel when both are the same throughout.
Samples heldAsSamples(std::span<const float> stereo);

/// The effects that sound now, on a fixed number of voices, added into the mix's buffers. The game starts and stops
/// them while the device's thread mixes; what is started begins with the next buffer mixed. A sound is opened and read
/// on the mixing thread, so that the game's thread never waits for it to be decoded, nor for a mix to end.
class Voices {
public:
    static constexpr int kCount = 32;

    /// On a free voice, or else on that of the oldest effect that does not loop. The sound must outlive every mix
    /// that may read it.
    void start(const Sound& sound, unsigned id, bool loops);
    /// An id that is not sounding is ignored.
    void stop(unsigned id);
    /// Adds what sounds into interleaved stereo, a mono effect equally into both speakers.
    void mixInto(std::span<float> stereo);

private:
    struct Voice {
        std::unique_ptr<SoundStream> stream;
        unsigned id = 0;
        bool loops = false;
    };
    /// To start a sound, or, without one, to stop an id.
    struct Request {
        const Sound* sound;
        unsigned id;
        bool loops;
    };

    void take(const Request& request);
    void mixVoice(Voice& voice, std::span<float> stereo);

    std::mutex m_mutex;
    std::vector<Request> m_requests;
    /// The rest belongs to the mixing thread.
    std::vector<Request> m_taken;
    std::array<Voice, kCount> m_voices{};
    std::vector<float> m_read;
};

} // namespace engine
