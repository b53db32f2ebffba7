/*
 * Replays a finished draw list through bare SDL calls, so that its cost can be set against the
 * engine's. prepare turns each batch into a call with its own vertices, indices and texture, and
 * send only clears and submits them, in the order of the batches. Textures are decoded on first
 * use and kept for the life of the object, so only the first prepare that meets one pays for it.
 */
#include "StraightSdl.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Texture.h"

namespace hexpot::bench {

using namespace engine;

void StraightSdl::prepare(const DrawList& list, Size screen) {
    m_calls.clear();
    for (const Batch& batch : list.batches()) {
        Call call{
            pixelsOf(batch.texture), batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, {}, {}};
        const auto indices = std::span(list.indices()).subspan(batch.firstIndex, batch.indexCount);
        // Cuts out just the vertices that the batch uses: indices 8, 9, 10, 8, 10, 11 become 0, 1,
        // 2, 0, 2, 3, with vertices 8 to 11 copied. A batch must have at least one index.
        const auto [first, last] = std::ranges::minmax(indices);
        for (const int index : indices) {
            call.indices.push_back(index - first);
        }
        for (const auto& [position, color, uv] : std::span(list.vertices()).subspan(first, last - first + 1)) {
            // SDL_RenderGeometry refuses texture coordinates outside 0 to 1, and send would throw.
            call.vertices.push_back({{position.x, screen.height - position.y},
                                     {color.r, color.g, color.b, color.a},
                                     {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
        }
        m_calls.push_back(std::move(call));
    }
}

void StraightSdl::send() const {
    SDL_RenderClear(m_renderer);
    for (const Call& call : m_calls) {
        if (call.texture) {
            SDL_SetTextureBlendMode(call.texture, call.blend);
        } else {
            // Without a texture, SDL takes the blend mode from the renderer.
            SDL_SetRenderDrawBlendMode(m_renderer, call.blend);
        }
        if (SDL_RenderGeometry(m_renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               call.indices.data(), static_cast<int>(call.indices.size())) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
    }
}

SDL_Texture* StraightSdl::pixelsOf(const Texture* texture) {
    // A null texture gets an entry too, which stays empty and yields null.
    SdlPtr<SDL_Texture>& pixels = m_textures[texture];
    if (texture && !pixels) {
        pixels.reset(SDL_CreateTextureFromSurface(m_renderer, surfaceOf(decodeTexture(*texture)).get()));
        SDL_SetTextureScaleMode(pixels.get(), SDL_ScaleModeLinear);
    }
    return pixels.get();
}

} // namespace hexpot::bench
