#pragma once

#include <map>
#include <vector>

#include "engine/backend/Sdl.h"
#include "engine/scene/DrawList.h"

namespace hexpot::bench {

/// Draws a frame as a program without a scene graph would: from vertices that lie ready to be sent.
class StraightSdl {
public:
    explicit StraightSdl(SDL_Renderer* renderer) : m_renderer(renderer) {}

    void prepare(const engine::DrawList& list, engine::Size screen);
    void send() const;

private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Texture* pixelsOf(const engine::Texture* texture);

    SDL_Renderer* m_renderer;
    std::map<const engine::Texture*, engine::SdlPtr<SDL_Texture>> m_textures;
    std::vector<Call> m_calls;
};

} // namespace hexpot::bench
