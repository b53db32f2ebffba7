#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

/// An image file as the scene graph knows it. Its pixels are the renderer's business, and a run that draws
/// nothing never decodes them.
struct Texture {
    std::string path;
    /// In pixels.
    Size size;
};

/// Every texture in use, by file name. A texture lives as long as the engine.
class Textures : public Service<Textures> {
public:
    /// Null, with a log line, when the file is missing or is no image.
    const Texture* find(const std::string& file);
    /// Gets the pixels ready ahead of their first use.
    void preload(const Texture& texture);
    /// The same, decoding on the loader thread; `done` runs on the main thread, in a later step. Null is allowed.
    void preloadAsync(const Texture* texture, std::function<void()> done);

private:
    std::map<std::string, std::unique_ptr<Texture>> m_textures;
};

} // namespace engine
