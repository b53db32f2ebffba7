#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/backend/Sdl.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Texture.h"

namespace engine {

/// Sends draw lists to SDL, and keeps the textures that they use. Beyond a budget, those drawn longest ago are
/// dropped, to be decoded again when they are next needed.
///
/// Where SDL allows it, colours are premultiplied by their alpha. Filtering then leaves no dark fringes, and adding
/// light is merely covering with an alpha of 0, so normal and additive batches of one texture share a draw call.
class Renderer : public TextureSink {
public:
    /// In bytes: room for a level and the part of the map that it was entered from. It is exceeded only when a single
    /// frame draws more.
    static constexpr std::size_t kTextureBudget = std::size_t{66} << 20;

    /// Takes GL where there is one and draws in software otherwise; throws std::runtime_error when neither works.
    Renderer(SDL_Window& window, Uint32 flags);

    bool keep(const Texture& texture) override;
    void prepareFor(const Texture& texture) override;
    Alpha alpha() const override { return m_premultiplies ? Alpha::Premultiplied : Alpha::Straight; }
    void upload(const Texture& texture, const Bitmap& pixels) override;
    void fetch(const Texture& texture) override;

    /// Asked over and over, on the main thread, while pictures are decoded for the game to go on: once it answers
    /// true, as when the game is to end, the renderer stops waiting, and leaves the textures out.
    void setGiveUp(std::function<bool()> giveUp) { m_giveUp = std::move(giveUp); }

    /// Fills the target with the background, and stretches the list's design area over the frame (in pixels). False,
    /// with nothing drawn, when it gave up waiting for the list's textures.
    bool draw(const DrawList& list, Size design, const SDL_Rect& frame, Color background);
    /// Of the last frame.
    int drawCalls() const { return m_drawCalls; }
    /// How many textures the last frame had to wait for, because they were not loaded ahead.
    int texturesFetched() const { return m_texturesFetched; }
    std::size_t textureBytes() const { return m_residentBytes; }
    bool drawsInSoftware() const { return m_inSoftware; }
    SDL_Renderer* sdl() const { return m_renderer.get(); }

private:
    struct Resident {
        SdlPtr<SDL_Texture> texture;
        /// What m_uses was when it was last drawn or asked for.
        std::uint64_t lastUse = 0;
    };

    SDL_BlendMode blendMode(Blend blend) const;
    /// False when it gave up, and uploaded none of them.
    bool fetchTextures(const DrawList& list);
    bool fetchAll(const std::vector<const Texture*>& textures);
    void makeRoom(std::size_t bytes);
    void gather(const DrawList& list, const Batch& batch, const Transform& toPixels);
    void submit(const Texture* texture, SDL_BlendMode mode);

    SdlPtr<SDL_Renderer> m_renderer;
    std::function<bool()> m_giveUp;
    bool m_inSoftware = false;
    bool m_premultiplies = false;
    std::unordered_map<const Texture*, Resident> m_textures;
    std::size_t m_residentBytes = 0;
    std::uint64_t m_uses = 0;
    std::uint64_t m_usesBeforeFrame = 0;
    int m_drawCalls = 0;
    int m_texturesFetched = 0;
    /// The draw call being gathered.
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine
