#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

#include "engine/backend/Sdl.h"
#include "engine/scene/Bitmap.h"

// The pictures are decoded straight into their bitmaps, so that a large sheet is never in memory twice while it is
// decoded, as it would be in a codec's own picture and its copy.
namespace engine {
namespace {

/// The codecs would otherwise start themselves on first use, which two threads may not do at once.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool isJpeg(std::FILE* file) {
    const int first = std::fgetc(file);
    const int second = std::fgetc(file);
    std::rewind(file);
    return first == 0xff && second == 0xd8;
}

std::optional<Bitmap> decodePng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return std::nullopt;
    }
    // The pixels as stored: a gamma of its own in the file is not applied.
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    const bool read = png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read ? std::optional(std::move(bitmap)) : std::nullopt;
}

/// The library's errors end in a jump back here, rather than in its default, which ends the program. Its warnings
/// mean a damaged file, such as one cut short, of which it would make up the rest.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
    bool isDamaged = false;
};

std::optional<Bitmap> decodeJpeg(std::FILE* file) {
    jpeg_decompress_struct reader{};
    JpegErrors errors;
    reader.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        // NOLINTNEXTLINE(cert-err52-cpp): the library is C, and unwinds by a jump.
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->back, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    errors.manager.emit_message = [](j_common_ptr common, int level) {
        if (level < 0) {
            reinterpret_cast<JpegErrors*>(common->err)->isDamaged = true;
        }
    };
    std::optional<Bitmap> bitmap;
    // NOLINTNEXTLINE(cert-err52-cpp): see above. Nothing with a destructor is made between here and the jump.
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&reader);
        return std::nullopt;
    }
    jpeg_create_decompress(&reader);
    jpeg_stdio_src(&reader, file);
    jpeg_read_header(&reader, TRUE);
    reader.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader);
    bitmap.emplace(static_cast<int>(reader.output_width), static_cast<int>(reader.output_height));
    while (reader.output_scanline < reader.output_height) {
        auto* row = reinterpret_cast<JSAMPROW>(&bitmap->at(0, static_cast<int>(reader.output_scanline)));
        jpeg_read_scanlines(&reader, &row, 1);
    }
    jpeg_finish_decompress(&reader);
    jpeg_destroy_decompress(&reader);
    return errors.isDamaged ? std::nullopt : std::move(bitmap);
}

} // namespace

std::optional<Bitmap> decodeImage(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    return isJpeg(file.get()) ? decodeJpeg(file.get()) : decodePng(path);
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    startCodecs();
    const SdlPtr<SDL_Surface> surface = surfaceOf(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
