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

float toFloat(std::int16_t sample) {
    return static_cast<float>(sample) / kFullScale;
}

} // namespace

Samples heldAsSamples(std::span<const float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    bool isMono = true;
    for (std::size_t frame = 0; frame < frames && isMono; ++frame) {
        isMono = toSample(stereo[2 * frame]) == toSample(stereo[2 * frame + 1]);
    }
    Samples samples{.channels = isMono ? 1 : 2, .values = {}};
    const std::size_t step = isMono ? 2 : 1;
    samples.values.reserve(2 * frames / step);
    for (std::size_t at = 0; at < 2 * frames; at += step) {
        samples.values.push_back(toSample(stereo[at]));
    }
    return samples;
}

void Voices::start(const Samples& samples, unsigned id, bool loops) {
    if (samples.frames() == 0) {
        return;
    }
    const std::scoped_lock lock(m_mutex);
    auto voice = std::ranges::find(m_voices, nullptr, &Voice::samples);
    if (voice == m_voices.end()) {
        voice =
            std::ranges::min_element(m_voices, {}, [](const Voice& each) { return std::pair(each.loops, each.id); });
    }
    *voice = {&samples, 0, id, loops};
}

void Voices::stop(unsigned id) {
    const std::scoped_lock lock(m_mutex);
    for (Voice& voice : m_voices) {
        if (voice.samples && voice.id == id) {
            voice = {};
        }
    }
}

void Voices::mixInto(std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    const std::scoped_lock lock(m_mutex);
    for (Voice& voice : m_voices) {
        for (std::size_t frame = 0; frame < frames && voice.samples; ++frame) {
            const Samples& samples = *voice.samples;
            const std::size_t first = voice.at * static_cast<std::size_t>(samples.channels);
            const float left = toFloat(samples.values[first]);
            stereo[2 * frame] += left;
            stereo[2 * frame + 1] += samples.channels == 2 ? toFloat(samples.values[first + 1]) : left;
            if (++voice.at == samples.frames()) {
                voice.at = 0;
                if (!voice.loops) {
                    voice = {};
                }
            }
        }
    }
}

} // namespace engine
