/*
 * Renders draw lists into a texture on a hidden window and copies the pixels out as a bitmap.
 * Construction starts video, the window and the renderer, and throws if the window cannot be made.
 * `render` then keeps one target texture between calls and replaces it only when the size changes.
 */
#include "engine/backend/Canvas.h"

#include <stdexcept>

#include "engine/backend/Renderer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The hints come before the subsystem starts, because SDL picks its video driver then; the
// override priority also beats the environment variable.
SdlSubsystem startOffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Or the software renderer would look for a GL through which to show its pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

template <class T>
SdlPtr<T> required(T* object) {
    if (!object) {
        throw std::runtime_error(formatted("cannot draw off screen: %s", SDL_GetError()));
    }
    return SdlPtr<T>(object);
}

} // namespace

// The order of the members matters: each needs those above it, and destruction runs backwards, so
// the target goes before its renderer and the window before video.
struct Canvas::State {
    explicit State(Uint32 flags) : renderer(*window, flags) {}

    SdlSubsystem video = startOffscreenVideo();
    SdlPtr<SDL_Window> window = required(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    Renderer renderer;
    SdlPtr<SDL_Texture> target;
    Size targetSize;
};

Canvas::Canvas(Method method)
    : m_state(std::make_unique<State>(method == Method::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)) {}

Canvas::~Canvas() = default;

Bitmap Canvas::render(const DrawList& list, Size size, Color background) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_Renderer* sdl = renderer().sdl();
    if (!m_state->target || m_state->targetSize != size) {
        m_state->target =
            required(SDL_CreateTexture(sdl, kBitmapFormat, SDL_TEXTUREACCESS_TARGET, bitmap.width, bitmap.height));
        m_state->targetSize = size;
        SDL_SetRenderTarget(sdl, m_state->target.get());
    }
    renderer().drawWhenReady(list, size, {0, 0, bitmap.width, bitmap.height}, background);
    // With no rectangle given, SDL reads the whole current target, which stays set from the call
    // that created it.
    SDL_RenderReadPixels(sdl, nullptr, kBitmapFormat, bitmap.pixels.data(), pitchOf(bitmap));
    return bitmap;
}

Renderer& Canvas::renderer() const {
    return m_state->renderer;
}

TextureSink& Canvas::sink() const {
    return m_state->renderer;
}

std::vector<const Texture*> Canvas::heldTextures() const {
    return m_state->renderer.heldTextures();
}

std::size_t Canvas::textureBytes() const {
    return m_state->renderer.textureBytes();
}

bool Canvas::isDecoding() const {
    return m_state->renderer.isDecoding();
}

} // namespace engine
