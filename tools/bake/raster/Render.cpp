/*
 * Parses an SVG document held in memory, draws it with librsvg on a cairo surface and copies the
 * pixels into an Image. Each library object goes into an owning pointer as it is made, so a throw
 * at a later step still frees it.
 */
#include "bake/raster/Render.h"

#include "bake/raster/Owned.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

[[noreturn]] void fail(GError* error) {
    // The temporary owner lives until the exception has copied the message, and then frees the
    // error.
    throw std::runtime_error(error ? owned(error, g_error_free)->message : "cannot be drawn");
}

// Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest. With alpha
// 128, a stored 64 gives (64 * 255 + 64) / 128 = 128.
Pixel straightened(std::uint32_t premultipliedArgb) {
    const std::uint32_t alpha = premultipliedArgb >> 24;
    const auto channel = [&](int shift) {
        const std::uint32_t value = (premultipliedArgb >> shift) & 0xff;
        return static_cast<std::uint8_t>(std::min(0xffU, (value * 0xff + alpha / 2) / alpha));
    };
    // The lambda divides by alpha, so it must not run for a fully transparent pixel.
    return alpha == 0 ? Pixel() : Pixel{channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image imageOf(cairo_surface_t* surface, PixelSize size) {
    // Cairo may still hold back drawing, which must reach memory before the bytes are read
    // directly.
    cairo_surface_flush(surface);
    Image image(size);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows are a stride apart, which may be more than four bytes for each pixel of the width.
    for (int y = 0; y < size.height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < size.width; ++x) {
            std::uint32_t argb = 0;
            // Cairo keeps a pixel as a 32-bit number in the machine's byte order, so copying it
            // whole lets the shifts work on any machine.
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            image.at(x, y) = straightened(argb);
        }
    }
    return image;
}

} // namespace

Image renderSvg(std::string_view document, PixelSize size) {
    GError* error = nullptr;
    // The stream reads the caller's bytes in place and does not free them.
    const auto stream =
        owned(g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr), g_object_unref);
    const auto svg =
        owned(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
              g_object_unref);
    if (!svg) {
        fail(error);
    }

    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy);
    const auto canvas = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        fail(error);
    }
    return imageOf(surface.get(), size);
}

} // namespace bake
