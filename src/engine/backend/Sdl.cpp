#include "engine/backend/Sdl.h"

namespace engine {

SdlSubsystem::SdlSubsystem(Uint32 flag) : m_flag(flag) {
    // Signals are the window's business; a tool or a test is simply to die of them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_started = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    if (m_started) {
        SDL_QuitSubSystem(m_flag);
    }
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

SdlPtr<SDL_Surface> surfaceOf(const Bitmap& bitmap) {
    return SdlPtr<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           SDL_BITSPERPIXEL(kBitmapFormat), pitchOf(bitmap), kBitmapFormat));
}

} // namespace engine
