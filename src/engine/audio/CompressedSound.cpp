#include "engine/audio/CompressedSound.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/audio/FinalMix.h"

namespace engine {
namespace {

struct DecoderDeleter {
    void operator()(mpg123_handle* decoder) const { mpg123_delete(decoder); }
};
using Decoder = std::unique_ptr<mpg123_handle, DecoderDeleter>;

/// Where a decoder reads the held bytes.
struct Source {
    const std::string* bytes = nullptr;
    std::size_t at = 0;
};

mpg123_ssize_t readFrom(void* handle, void* into, std::size_t count) {
    Source& source = *static_cast<Source*>(handle);
    const std::size_t taken = std::min(count, source.bytes->size() - source.at);
    std::memcpy(into, source.bytes->data() + source.at, taken);
    source.at += taken;
    return static_cast<mpg123_ssize_t>(taken);
}

off_t seekIn(void* handle, off_t offset, int whence) {
    Source& source = *static_cast<Source*>(handle);
    const auto size = static_cast<off_t>(source.bytes->size());
    const off_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(source.at) : size;
    const off_t to = from + offset;
    if (to < 0 || to > size) {
        return -1;
    }
    source.at = static_cast<std::size_t>(to);
    return to;
}

/// Null when the bytes do not begin as a sound that the decoder reads. `channels` is MPG123_MONO, MPG123_STEREO or
/// both; the decoder mixes down or doubles what the file has to give those, and resamples another rate.
Decoder openDecoder(Source& source, int channels) {
    static const bool kStarted = mpg123_init() == MPG123_OK;
    int error = MPG123_OK;
    Decoder decoder(kStarted ? mpg123_new(nullptr, &error) : nullptr);
    if (!decoder || mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_format_none(decoder.get()) != MPG123_OK ||
        mpg123_format(decoder.get(), kMixRate, channels, MPG123_ENC_FLOAT_32) != MPG123_OK ||
        mpg123_replace_reader_handle(decoder.get(), readFrom, seekIn, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder.get(), &source) != MPG123_OK) {
        return nullptr;
    }
    return decoder;
}

class DecodingStream : public SoundStream {
public:
    DecodingStream(const std::string& bytes, int channels) : m_source{&bytes, 0}, m_channels(channels) {}

    bool start() {
        m_decoder = openDecoder(m_source, m_channels == 2 ? MPG123_STEREO : MPG123_MONO);
        return m_decoder != nullptr;
    }

    int channels() const override { return m_channels; }

    std::size_t read(std::span<float> into) override {
        auto* const out = reinterpret_cast<unsigned char*>(into.data());
        std::size_t filled = 0;
        while (filled < into.size_bytes()) {
            std::size_t done = 0;
            const int result = mpg123_read(m_decoder.get(), out + filled, into.size_bytes() - filled, &done);
            filled += done;
            // The format is the one asked for, so a new one is news of the first frame only.
            if ((result != MPG123_OK && result != MPG123_NEW_FORMAT) || (result == MPG123_OK && done == 0)) {
                break;
            }
        }
        return filled / (sizeof(float) * static_cast<std::size_t>(m_channels));
    }

    bool rewind() override { return mpg123_seek(m_decoder.get(), 0, SEEK_SET) >= 0; }

private:
    Source m_source;
    int m_channels;
    Decoder m_decoder;
};

} // namespace

std::unique_ptr<CompressedSound> CompressedSound::from(std::string bytes) {
    Source source{&bytes, 0};
    const Decoder decoder = openDecoder(source, MPG123_MONO | MPG123_STEREO);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (!decoder || mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK ||
        (channels != 1 && channels != 2)) {
        return nullptr;
    }
    // A file of headers alone, or of noise that happens to look like one, has nothing to play.
    float first[2 * kMixBufferFrames];
    DecodingStream probe(bytes, channels);
    if (!probe.start() || probe.read(first) == 0) {
        return nullptr;
    }
    return std::unique_ptr<CompressedSound>(new CompressedSound(std::move(bytes), channels));
}

std::unique_ptr<SoundStream> CompressedSound::open() const {
    auto stream = std::make_unique<DecodingStream>(m_bytes, m_channels);
    return stream->start() ? std::move(stream) : nullptr;
}

} // namespace engine
