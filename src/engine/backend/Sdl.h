#pragma once

#include <SDL.h>

#include <memory>

#include "engine/scene/Bitmap.h"

// Owning handles for what SDL hands out. Nothing outside the backend includes this.
namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool started() const { return m_started; }

private:
    Uint32 m_flag;
    bool m_started;
};

/// The layout of a Color.
constexpr Uint32 kBitmapFormat = SDL_PIXELFORMAT_RGBA32;

inline int pitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Color));
}

/// A surface over the bitmap's own pixels, only to be read.
SdlPtr<SDL_Surface> surfaceOf(const Bitmap& bitmap);

} // namespace engine
