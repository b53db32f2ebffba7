#include <SDL_image.h>

#include "engine/backend/Sdl.h"
#include "engine/scene/Bitmap.h"

namespace engine {
namespace {

/// The codecs would otherwise start themselves on first use, which two threads may not do at once.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

std::optional<Bitmap> decodeImage(const std::string& path) {
    startCodecs();
    SdlPtr<SDL_Surface> surface(IMG_Load(path.c_str()));
    // The copy below converts all but a palette and a colour key.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kBitmapFormat, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, kBitmapFormat,
                      bitmap.pixels.data(), pitchOf(bitmap));
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    startCodecs();
    const SdlPtr<SDL_Surface> surface = surfaceOf(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
