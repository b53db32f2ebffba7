#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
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

    /// Drops the decodes on their way.
    ~Renderer() override;

    bool keep(const Texture& texture) override;
    void fetch(const Texture& texture) override;
    bool isFetching(const Texture& texture) const override { return m_fetching.contains(&texture); }
    /// What the last frame drew goes too, once a frame no longer draws it: the screen that is leaving, a picture shown
    /// only while the screen began. So does one that is not named and that a frame had to fetch, such as a dialog's
    /// that no screen loads ahead.
    void keepOnly(const std::vector<const Texture*>& wanted) override;
    bool hasRoomFor(const Texture& texture) const override;
    Alpha alpha() const { return m_premultiplies ? Alpha::Premultiplied : Alpha::Straight; }
    void upload(const Texture& texture, const Bitmap& pixels);

    /// Fills the target with the background, and stretches the list's design area over the frame (in pixels). False,
    /// with nothing drawn, while textures of the list are still being decoded: it is to be drawn again once the decode
    /// pool has delivered, and nothing waits here, so that the caller can go on answering the player meanwhile.
    bool draw(const DrawList& list, Size design, const SDL_Rect& frame, Color background);
    /// The same, waiting for the decode pool, for a caller that has nothing else to answer.
    void drawWhenReady(const DrawList& list, Size design, const SDL_Rect& frame, Color background);
    /// Of the last frame drawn.
    int drawCalls() const { return m_drawCalls; }
    /// How many textures the last frame drawn had to wait for, because they were not loaded ahead.
    int texturesFetched() const { return m_texturesFetched; }
    std::size_t textureBytes() const { return m_residentBytes; }
    /// Those whose pixels are there, in no order.
    std::vector<const Texture*> heldTextures() const;
    /// Whether a decode is on its way, for one ahead or for a frame.
    bool isDecoding() const { return !m_fetching.empty(); }
    bool drawsInSoftware() const { return m_inSoftware; }
    SDL_Renderer* sdl() const { return m_renderer.get(); }

private:
    struct Resident {
        SdlPtr<SDL_Texture> texture;
        /// What m_uses was when it was last drawn or asked for.
        std::uint64_t lastUse = 0;
    };

    SDL_BlendMode blendMode(Blend blend) const;
    /// Of those going out, those that the frame in hand does not draw.
    void letGoOfTheUndrawn();
    /// False while some are still on their way.
    bool fetchTextures(const DrawList& list);
    void fetchAll(const std::vector<const Texture*>& textures);
    void makeRoom(std::size_t bytes);
    void gather(const DrawList& list, const Batch& batch, const Transform& toPixels);
    void submit(const Texture* texture, SDL_BlendMode mode);

    SdlPtr<SDL_Renderer> m_renderer;
    /// Their decode pool's tickets.
    std::unordered_map<const Texture*, std::uint64_t> m_fetching;
    bool m_inSoftware = false;
    bool m_premultiplies = false;
    std::unordered_map<const Texture*, Resident> m_textures;
    /// Drawn when the screen last named what it wants, and not among it; or fetched since for a frame, unnamed.
    std::unordered_set<const Texture*> m_goingOut;
    /// What the screen last named.
    std::unordered_set<const Texture*> m_wanted;
    /// On their way because a frame draws them.
    std::unordered_set<const Texture*> m_fetchedForFrame;
    std::size_t m_residentBytes = 0;
    std::uint64_t m_uses = 0;
    std::uint64_t m_usesBeforeFrame = 0;
    int m_drawCalls = 0;
    int m_texturesFetched = 0;
    /// Those that the frame in hand has had to wait for so far.
    int m_texturesAwaited = 0;
    /// The draw call being gathered.
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine
