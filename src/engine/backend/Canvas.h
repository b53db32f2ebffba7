#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Bitmap.h"
#include "engine/scene/Texture.h"

namespace engine {

class DrawList;
class Renderer;

/// Draws as the window does, but into memory and with no display. It must not outlive the engine's textures.
class Canvas {
public:
    enum class Method { Best, Software };

    /// Throws std::runtime_error when nothing can be drawn.
    explicit Canvas(Method method = Method::Best);
    ~Canvas();

    /// One pixel for each design pixel.
    Bitmap render(const DrawList& list, Size size, Color background = kBlack);
    Renderer& renderer() const;

    // Of its renderer's textures, for those that have no SDL of their own
    TextureSink& sink() const;
    std::vector<const Texture*> heldTextures() const;
    std::size_t textureBytes() const;
    bool isDecoding() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine
