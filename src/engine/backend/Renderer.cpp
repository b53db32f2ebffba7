/*
 * Turns draw lists into SDL geometry calls, over a cache of textures that decodes fill. A draw
 * first stamps the textures that its list uses; if some are missing, it sends for them and gives
 * up, and the decode pool's callbacks upload them for a later attempt. Once all are there, batches
 * are gathered into shared buffers and submitted when the texture or the blend mode changes.
 * Comparing stamps with the counter's value at the start of the frame decides what may be dropped.
 */
#include "engine/backend/Renderer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/backend/SoftwareMesh.h"
#include "engine/core/Log.h"
#include "engine/scene/DecodePool.h"

namespace engine {
namespace {

std::size_t bytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.size.width * texture.size.height) * sizeof(Color);
}

/// An image is in memory twice while it is made ready: its decoded bitmap, and the driver's copy of it. Only the
/// bitmap of a small one may go over the budget.
std::size_t roomToDecode(std::size_t bytes) {
    constexpr std::size_t kAllowance = std::size_t{5} << 20;
    // 3 MiB ask for 6 - 3 = 3, but 16 MiB for 32 - 5 = 27.
    return 2 * bytes - std::min(bytes, kAllowance);
}

SDL_BlendMode premultipliedBlend() {
    static const SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

} // namespace

Renderer::Renderer(SDL_Window& window, Uint32 flags) {
    // SDL reads this hint as it creates a renderer, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    m_renderer.reset(SDL_CreateRenderer(&window, -1, flags));
    if (!m_renderer) {
        m_renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!m_renderer) {
        throw std::runtime_error(formatted("cannot draw: %s", SDL_GetError()));
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl(), &info);
    m_inSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Setting the mode is also the test for it: a driver without custom blending refuses, and
    // colours then stay straight.
    m_premultiplies = SDL_SetRenderDrawBlendMode(sdl(), premultipliedBlend()) == 0;
}

Renderer::~Renderer() {
    if (!m_fetching.empty()) {
        // The callbacks hold this object's address, so none may outlive it.
        for (const auto& [texture, ticket] : m_fetching) {
            DecodePool::get().cancel(ticket);
        }
    }
}

bool Renderer::keep(const Texture& texture) {
    const auto resident = m_textures.find(&texture);
    if (resident != m_textures.end()) {
        resident->second.lastUse = ++m_uses;
    }
    return resident != m_textures.end();
}

void Renderer::keepOnly(const std::vector<const Texture*>& wanted) {
    m_wanted = {wanted.begin(), wanted.end()};
    m_goingOut.clear();
    std::erase_if(m_textures, [&](const auto& entry) {
        const auto& [texture, resident] = entry;
        if (std::ranges::find(wanted, texture) != wanted.end()) {
            return false;
        }
        // Stamped since the last frame began, it may still be on show; the next frame decides.
        if (resident.lastUse > m_usesBeforeFrame) {
            m_goingOut.insert(texture);
            return false;
        }
        m_residentBytes -= bytesOf(*texture);
        return true;
    });
}

// Runs once the frame's textures are all stamped. One that is still drawn stays in the set and is
// tested again at the next frame.
void Renderer::letGoOfTheUndrawn() {
    std::erase_if(m_goingOut, [&](const Texture* texture) {
        const auto resident = m_textures.find(texture);
        if (resident == m_textures.end()) {
            return true;
        }
        if (resident->second.lastUse > m_usesBeforeFrame) {
            return false;
        }
        m_residentBytes -= bytesOf(*texture);
        m_textures.erase(resident);
        return true;
    });
}

std::vector<const Texture*> Renderer::heldTextures() const {
    std::vector<const Texture*> held;
    held.reserve(m_textures.size());
    for (const auto& [texture, resident] : m_textures) {
        held.push_back(texture);
    }
    return held;
}

bool Renderer::hasRoomFor(const Texture& texture) const {
    return m_residentBytes + bytesOf(texture) <= kTextureBudget;
}

void Renderer::upload(const Texture& texture, const Bitmap& pixels) {
    // Fetched again, it has been asked for since; unless a frame alone asked for it.
    m_goingOut.erase(&texture);
    if (m_fetchedForFrame.erase(&texture) > 0 && !m_wanted.contains(&texture)) {
        m_goingOut.insert(&texture);
    }
    makeRoom(bytesOf(texture));
    Resident& resident = m_textures[&texture];
    resident.texture.reset(
        SDL_CreateTexture(sdl(), kBitmapFormat, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
    resident.lastUse = ++m_uses;
    // Nothing is subtracted for an earlier copy, so the texture must not be resident yet; fetchAll
    // leaves out those that are.
    m_residentBytes += bytesOf(texture);
    // The empty entry stays, so keep finds it and no frame sends for it again; submit skips its
    // shapes.
    if (!resident.texture) {
        logWarning("%s cannot be shown: %s", texture.path.c_str(), SDL_GetError());
        return;
    }
    SDL_UpdateTexture(resident.texture.get(), nullptr, pixels.pixels.data(), pitchOf(pixels));
    SDL_SetTextureScaleMode(resident.texture.get(), SDL_ScaleModeLinear);
}

void Renderer::drawWhenReady(const DrawList& list, Size design, const SDL_Rect& frame, Color background) {
    while (!draw(list, design, frame, background)) {
        DecodePool::get().awaitDelivery();
    }
}

void Renderer::fetch(const Texture& texture) {
    fetchAll({&texture});
}

bool Renderer::draw(const DrawList& list, Size design, const SDL_Rect& frame, Color background) {
    // With the counter at 40 here, a texture stamped 41 belongs to this frame and cannot be
    // dropped, while one stamped 40 can.
    m_usesBeforeFrame = m_uses;
    if (!fetchTextures(list)) {
        return false;
    }
    m_texturesFetched = std::exchange(m_texturesAwaited, 0);
    letGoOfTheUndrawn();
    m_drawCalls = 0;
    SDL_SetRenderDrawColor(sdl(), background.r, background.g, background.b, background.a);
    // This fills the whole target whatever the viewport, so the margins around the frame get the
    // background too.
    SDL_RenderClear(sdl());
    SDL_RenderSetViewport(sdl(), &frame);

    const Vec2 pixels(frame.w, frame.h);
    // Design heights grow upwards and SDL's downwards. With a design of 960 x 640 and a frame of
    // 480 x 320, (0, 0) lands on (0, 320) and (960, 640) on (480, 0). The viewport adds the
    // frame's offset.
    const Transform toPixels{{pixels.x / design.width, 0}, {0, -pixels.y / design.height}, {0, pixels.y}};
    const std::vector<Batch>& batches = list.batches();
    for (auto batch = batches.begin(); batch != batches.end(); ++batch) {
        gather(list, *batch, toPixels);
        const SDL_BlendMode mode = blendMode(batch->blend);
        const auto next = std::next(batch);
        // Only neighbours are joined, which keeps the order of drawing. The last batch always
        // submits, so the buffers end empty.
        if (next == batches.end() || next->texture != batch->texture || blendMode(next->blend) != mode) {
            submit(batch->texture, mode);
        }
    }
    return true;
}

SDL_BlendMode Renderer::blendMode(Blend blend) const {
    if (m_premultiplies) {
        return premultipliedBlend();
    }
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool Renderer::fetchTextures(const DrawList& list) {
    // All that this frame draws is marked first, so that none of it is dropped to make room.
    std::vector<const Texture*> missing;
    for (const Batch& batch : list.batches()) {
        // keep is called for its stamp as well, so the loop goes on after a missing texture.
        if (batch.texture && !keep(*batch.texture) && std::ranges::find(missing, batch.texture) == missing.end()) {
            missing.push_back(batch.texture);
        }
    }
    if (missing.empty()) {
        return true;
    }
    // Counted once a frame, when it first finds them missing.
    if (m_texturesAwaited == 0) {
        m_texturesAwaited = static_cast<int>(missing.size());
    }
    m_fetchedForFrame.insert(missing.begin(), missing.end());
    fetchAll(missing);
    return false;
}

void Renderer::fetchAll(const std::vector<const Texture*>& textures) {
    std::vector<const Texture*> wanted;
    std::size_t bytes = 0;
    for (const Texture* texture : textures) {
        // m_fetching is filled only in the loop below, so the list must not name a texture twice.
        if (!isFetching(*texture) && m_textures.find(texture) == m_textures.end()) {
            wanted.push_back(texture);
            bytes += bytesOf(*texture);
        }
    }
    if (wanted.empty()) {
        return;
    }
    makeRoom(roomToDecode(bytes));
    for (const Texture* texture : wanted) {
        // The ticket is stored when submit returns, so the callback that erases it must run later.
        // The texture must outlive its decode, as only its address is captured.
        m_fetching[texture] = DecodePool::get().submit(*texture, alpha(), [this, texture](Bitmap pixels) {
            m_fetching.erase(texture);
            upload(*texture, pixels);
        });
    }
}

void Renderer::makeRoom(std::size_t bytes) {
    while (!m_textures.empty() && m_residentBytes + bytes > kTextureBudget) {
        const auto oldest =
            std::ranges::min_element(m_textures, {}, [](const auto& entry) { return entry.second.lastUse; });
        // If even the oldest belongs to this frame, so do all the others, and the budget gives
        // way.
        if (oldest->second.lastUse > m_usesBeforeFrame) {
            return;
        }
        m_residentBytes -= bytesOf(*oldest->first);
        m_textures.erase(oldest);
    }
}

void Renderer::gather(const DrawList& list, const Batch& batch, const Transform& toPixels) {
    const auto indices = std::span(list.indices()).subspan(batch.firstIndex, batch.indexCount);
    if (indices.empty()) {
        return;
    }
    const auto [first, last] = std::ranges::minmax(indices);
    // With 4 vertices gathered and indices from 8 to 11, the shift is -4, and index 8 becomes 4.
    // Only vertices 8 to 11 are copied.
    const int shift = static_cast<int>(m_vertices.size()) - first;
    for (const int index : indices) {
        m_indices.push_back(index + shift);
    }
    for (const Vertex& vertex : std::span(list.vertices()).subspan(first, last - first + 1)) {
        Color color = vertex.color;
        if (m_premultiplies) {
            // The alpha is cleared last, since multiplying by 0 would turn the colour black.
            color = premultiplied(color);
            color.a = batch.blend == Blend::Additive ? 0 : color.a;
        }
        const Vec2 point = toPixels.apply(vertex.position);
        // SDL refuses the whole call for a coordinate that rounding has pushed past the texture's edge.
        const SDL_FPoint uv{std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f)};
        m_vertices.push_back({{point.x, point.y}, {color.r, color.g, color.b, color.a}, uv});
    }
}

void Renderer::submit(const Texture* texture, SDL_BlendMode mode) {
    SDL_Texture* pixels = texture ? m_textures.at(texture).texture.get() : nullptr;
    if (pixels) {
        SDL_SetTextureBlendMode(pixels, mode);
    } else {
        SDL_SetRenderDrawBlendMode(sdl(), mode);
    }
    if (m_inSoftware) {
        SDL_Rect viewport{};
        SDL_RenderGetViewport(sdl(), &viewport);
        suitSoftware(m_vertices, m_indices, texture ? texture->size : Size{},
                     {static_cast<float>(viewport.w), static_cast<float>(viewport.h)});
    }
    // Without this test, a texture that could not be created would be drawn as plain coloured
    // shapes.
    if (pixels || !texture) {
        SDL_RenderGeometry(sdl(), pixels, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                           static_cast<int>(m_indices.size()));
        ++m_drawCalls;
    }
    // Also after a skipped call, or its shapes would join the next one.
    m_vertices.clear();
    m_indices.clear();
}

} // namespace engine
