#include "bake/audio/Mp3.h"

#include <lame/lame.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace bake {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr float kVariableBitrateQuality = 2;
/// The most that LAME's documentation says it writes beyond 1.25 bytes a frame.
constexpr std::size_t kBufferSlack = 7200;

/// An encoder assumes silence around its input, which would put a click at the seam of a loop. So a loop is encoded
/// with this many frames of its own end before it and of its start after it, and the header tells decoders to skip
/// them.
constexpr std::size_t kLoopMargin = 1152;

/// Places in the header, counted from its "LAME".
constexpr std::size_t kSkipsOffset = 21;
constexpr std::size_t kChecksumOffset = 34;
constexpr int kSkipBits = 12;

int checked(int result) {
    if (result < 0) {
        throw std::runtime_error("LAME failed with error " + std::to_string(result));
    }
    return result;
}

Samples withMargins(const Samples& loop, std::size_t margin) {
    Samples samples(loop.size() + 2 * margin);
    const std::size_t first = loop.size() - margin % loop.size();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = loop[(first + i) % loop.size()];
    }
    return samples;
}

std::uint16_t crc16(std::span<const char> bytes) {
    constexpr unsigned kPolynomial = 0xA001;
    unsigned crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? kPolynomial : 0);
        }
    }
    return static_cast<std::uint16_t>(crc);
}

void writeBigEndian(std::span<char> field, std::size_t value) {
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte, value >>= 8) {
        *byte = static_cast<char>(value);
    }
}

void setSkippedFrames(std::string& file, std::size_t atStart, std::size_t atEnd) {
    const std::size_t header = file.find("LAME");
    const std::span<char> bytes(file);
    writeBigEndian(bytes.subspan(header + kSkipsOffset, 3), atStart << kSkipBits | atEnd);
    writeBigEndian(bytes.subspan(header + kChecksumOffset, 2), crc16(bytes.first(header + kChecksumOffset)));
}

} // namespace

std::string encodeMp3(const Sound& sound) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, static_cast<int>(sound.channels.size()));
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, kVariableBitrateQuality);
    checked(lame_init_params(lame));

    const std::size_t margin = sound.loops ? kLoopMargin : 0;
    const Samples left = withMargins(sound.channels.front(), margin);
    const Samples right = withMargins(sound.channels.back(), margin);
    Bytes bytes(left.size() * 5 / 4 + 2 * kBufferSlack);
    const int capacity = static_cast<int>(bytes.size());
    int size = checked(lame_encode_buffer_ieee_float(lame, left.data(), right.data(), static_cast<int>(left.size()),
                                                     bytes.data(), capacity));
    size += checked(lame_encode_flush(lame, bytes.data() + size, capacity - size));
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());

    std::string file(bytes.begin(), bytes.begin() + size);
    setSkippedFrames(file, margin + static_cast<std::size_t>(lame_get_encoder_delay(lame)),
                     margin + static_cast<std::size_t>(lame_get_encoder_padding(lame)));
    return file;
}

} // namespace bake
