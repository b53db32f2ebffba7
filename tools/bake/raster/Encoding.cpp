/*
 * Encodes an image in memory as JPEG or PNG, chosen by the file name's ending. Both encoders set
 * up their library's writer, feed it the image row by row from the top and return the collected
 * bytes as a string.
 */
#include "bake/raster/Encoding.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

// Both libraries end the process on an error, which encoding to memory meets only when memory runs out.

namespace bake {
namespace {

constexpr int kBitsPerChannel = 8;
constexpr int kFastPngCompression = 2;
constexpr int kJpegQuality = 93;

// A row can be handed over as it lies in memory, four bytes per pixel without gaps. The const is
// cast away because libjpeg's row type is not const, though compressing just reads it.
unsigned char* rowBytes(const Image& image, int y) {
    return reinterpret_cast<unsigned char*>(const_cast<Pixel*>(&image.at(0, y)));
}

// Called by libpng with each piece of output; the pointer is the string given to
// `png_set_write_fn`.
void appendPngBytes(png_structp png, png_bytep bytes, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

std::string encodePng(const Image& image) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The flush function is empty, as the string has nothing to flush.
    png_set_write_fn(png, &bytes, appendPngBytes, [](png_structp) {});
    png_set_compression_level(png, kFastPngCompression);
    // Stores each byte as its difference from the one above, which turns areas that repeat
    // downwards into zeros that compress well.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, image.width(), image.height(), kBitsPerChannel, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, rowBytes(image, y));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeJpeg(const Image& image) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    // Must be in place before `jpeg_create_compress`, which already reports errors through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows; pointer and size are valid
    // after `jpeg_finish_compress`.
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = sizeof(Pixel);
    // An extension of libjpeg-turbo that takes the four-byte pixels as they are and ignores alpha.
    jpeg.in_color_space = JCS_EXT_RGBA;
    // Needs the input colour space set above, and must precede the quality and sampling, which it
    // would otherwise reset.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at full resolution: outlines smear otherwise.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = rowBytes(image, y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    // The library leaves the buffer to the caller, who frees it once the bytes are copied.
    std::free(buffer);
    return bytes;
}

} // namespace

std::string encodeImage(const Image& image, std::string_view fileName) {
    return fileName.ends_with(".jpg") ? encodeJpeg(image) : encodePng(image);
}

} // namespace bake
