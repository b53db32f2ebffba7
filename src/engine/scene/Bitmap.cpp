/*
 * Premultiplies colours by alpha and reads an image's size without decoding it. measureImage picks
 * the PNG or JPEG reader by the leading two bytes and judges success at the end, by the stream's
 * state and a positive size.
 */
#include "engine/scene/Bitmap.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

constexpr std::uint32_t kPngSignature = 0x8950;
constexpr int kPngSizeOffset = 16;
constexpr std::uint32_t kJpegSignature = 0xffd8;
/// The baseline, extended and progressive frame headers.
constexpr std::uint32_t kFirstJpegFrameMarker = 0xffc0;
constexpr std::uint32_t kLastJpegFrameMarker = 0xffc2;

// Past the end each byte reads as 0xff and the stream fails, which measureImage checks last.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | static_cast<std::uint8_t>(in.get());
    }
    return value;
}

float readLength(std::istream& in, int bytes) {
    return static_cast<float>(readBigEndian(in, bytes));
}

Size measurePng(std::istream& in) {
    in.seekg(kPngSizeOffset);
    // Braces fix the order of evaluation, so the width is read first.
    return {readLength(in, 4), readLength(in, 4)};
}

Size measureJpeg(std::istream& in) {
    while (in) {
        const std::uint32_t marker = readBigEndian(in, 2);
        const std::uint32_t segmentLength = readBigEndian(in, 2);
        if (marker >= kFirstJpegFrameMarker && marker <= kLastJpegFrameMarker) {
            in.ignore(); // bits per sample
            // JPEG stores the height before the width.
            const float height = readLength(in, 2);
            return {readLength(in, 2), height};
        }
        // A smaller length would make the unsigned subtraction below wrap round.
        if (segmentLength < 2) {
            break;
        }
        // The length counts its own two bytes: for 16, 14 are left to skip.
        in.ignore(segmentLength - 2);
    }
    return {};
}

} // namespace

Color premultiplied(Color color) {
    const auto scaled = [&](int channel) {
        // Adding half of kOpaque rounds to the nearest value, not down.
        return static_cast<std::uint8_t>((channel * color.a + kOpaque / 2) / kOpaque);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

void premultiply(Bitmap& bitmap) {
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != kOpaque) {
            pixel = premultiplied(pixel);
        }
    }
}

std::optional<Size> measureImage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::uint32_t signature = readBigEndian(in, 2);
    Size size;
    if (signature == kPngSignature) {
        size = measurePng(in);
    } else if (signature == kJpegSignature) {
        size = measureJpeg(in);
    }
    return in && size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

} // namespace engine
