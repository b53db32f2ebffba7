/*
 * Adds the sounding effects into a stereo buffer, and holds decoded sound as 16-bit samples that a
 * stream turns back into floats. `start` and `stop` only queue a request under the mutex.
 * `mixInto` takes the whole queue at once, carries it out in order, then lets each busy voice read
 * its stream and add to the buffer. Streams are therefore opened, read and dropped outside the
 * lock, on the thread that calls `mixInto`.
 */
#include "engine/audio/Voices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();

std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0F, 1.0F) * kFullScale));
}

// Divides by the scale that `toSample` multiplies by, so a value survives the round trip to within
// rounding: 0.5 is held as 16384 and read back as about 0.50002.
float toFloat(std::int16_t sample) {
    return static_cast<float>(sample) / kFullScale;
}

class SampleStream : public SoundStream {
public:
    explicit SampleStream(const Samples& samples) : m_samples(samples) {}

    int channels() const override { return m_samples.channels; }

    std::size_t read(std::span<float> into) override {
        const std::size_t count = std::min(into.size(), m_samples.values.size() - m_at);
        std::transform(m_samples.values.begin() + static_cast<std::ptrdiff_t>(m_at),
                       m_samples.values.begin() + static_cast<std::ptrdiff_t>(m_at + count), into.begin(), toFloat);
        m_at += count;
        return count / static_cast<std::size_t>(m_samples.channels);
    }

    bool rewind() override {
        m_at = 0;
        return true;
    }

private:
    // Not a copy: the samples must outlive the stream.
    const Samples& m_samples;
    std::size_t m_at = 0;
};

} // namespace

std::unique_ptr<SoundStream> Samples::open() const {
    return std::make_unique<SampleStream>(*this);
}

Samples heldAsSamples(std::span<const float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    bool isMono = true;
    for (std::size_t frame = 0; frame < frames && isMono; ++frame) {
        // Compared after rounding to 16 bits, so channels that differ by less than a sample can
        // hold still count as one.
        isMono = toSample(stereo[2 * frame]) == toSample(stereo[2 * frame + 1]);
    }
    const std::size_t step = isMono ? 2 : 1;
    std::vector<std::int16_t> values;
    values.reserve(2 * frames / step);
    for (std::size_t at = 0; at < 2 * frames; at += step) {
        values.push_back(toSample(stereo[at]));
    }
    return {isMono ? 1 : 2, std::move(values)};
}

void Voices::start(const Sound& sound, unsigned id, bool loops) {
    const std::scoped_lock lock(m_mutex);
    m_requests.push_back({&sound, id, loops});
}

void Voices::stop(unsigned id) {
    const std::scoped_lock lock(m_mutex);
    m_requests.push_back({nullptr, id, false});
}

void Voices::take(const Request& request) {
    if (!request.sound) {
        for (Voice& voice : m_voices) {
            if (voice.stream && voice.id == request.id) {
                voice = {};
            }
        }
        return;
    }
    std::unique_ptr<SoundStream> stream = request.sound->open();
    if (!stream) {
        return;
    }
    auto voice = std::ranges::find_if(m_voices, [](const Voice& each) { return !each.stream; });
    if (voice == m_voices.end()) {
        // False sorts before true, so a looping voice is replaced only when all of them loop;
        // within a group the lowest id goes. Of 3 (looping), 7 and 9, voice 7 is taken.
        voice =
            std::ranges::min_element(m_voices, {}, [](const Voice& each) { return std::pair(each.loops, each.id); });
    }
    *voice = {std::move(stream), request.id, request.loops};
}

void Voices::mixInto(std::span<float> stereo) {
    {
        const std::scoped_lock lock(m_mutex);
        // `m_taken` was cleared after the last mix, so the swap leaves an empty queue behind and
        // both vectors keep their memory.
        std::swap(m_requests, m_taken);
    }
    for (const Request& request : m_taken) {
        take(request);
    }
    m_taken.clear();
    for (Voice& voice : m_voices) {
        if (voice.stream) {
            mixVoice(voice, stereo);
        }
    }
}

void Voices::mixVoice(Voice& voice, std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    const auto channels = static_cast<std::size_t>(voice.stream->channels());
    m_read.resize(std::max(m_read.size(), frames * channels));
    // A loop that reads nothing after going back to its start would go round for ever.
    bool isRewound = false;
    for (std::size_t done = 0; done < frames;) {
        // Asks only for the frames still lacking, so a loop wraps within a buffer: for 1,024
        // frames, a loop of 600 gives 600, then none, then 424 after the rewind.
        const std::size_t count = voice.stream->read({m_read.data(), (frames - done) * channels});
        if (count == 0) {
            if (!voice.loops || isRewound || !voice.stream->rewind()) {
                voice = {};
                return;
            }
            isRewound = true;
            continue;
        }
        isRewound = false;
        for (std::size_t frame = 0; frame < count; ++frame) {
            const float left = m_read[frame * channels];
            stereo[2 * (done + frame)] += left;
            stereo[2 * (done + frame) + 1] += channels == 2 ? m_read[frame * channels + 1] : left;
        }
        done += count;
    }
}

} // namespace engine
