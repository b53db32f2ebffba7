#pragma once

#include <memory>
#include <string>

#include "engine/audio/Voices.h"

namespace engine {

/// An effect held as the bytes of its MPEG audio file, a fifth of its 16-bit samples, and decoded as it sounds: each
/// voice that plays it decodes a buffer's worth at a time, in the mix's format.
class CompressedSound : public Sound {
public:
    /// Null when the bytes hold no sound that can be decoded.
    static std::unique_ptr<CompressedSound> from(std::string bytes);

    std::unique_ptr<SoundStream> open() const override;
    std::size_t heldBytes() const { return m_bytes.size(); }

private:
    CompressedSound(std::string bytes, int channels) : m_bytes(std::move(bytes)), m_channels(channels) {}

    std::string m_bytes;
    /// Those of its first frame, kept throughout, so that a voice reads whole frames of one kind.
    int m_channels;
};

} // namespace engine
