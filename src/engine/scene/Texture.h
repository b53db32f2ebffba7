#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

struct Bitmap;
class Worker;

/// An image file as the scene graph knows it. Its pixels are the renderer's business, and a run that draws
/// nothing never decodes them.
struct Texture {
    std::string path;
    /// In pixels.
    Size size;
};

/// Whether a pixel's colour has been multiplied by its alpha.
enum class Alpha { Straight, Premultiplied };

/// The texture's pixels; one clear pixel, with a log line, when its file is damaged. Any thread may call it.
Bitmap decodeTexture(const std::string& path, Alpha alpha = Alpha::Straight);
/// The same, on a thread of its own that ends when it is done, whether or not the pixels are still wanted then: so a
/// game that is ending need not wait for a large image.
std::future<Bitmap> decodeAside(const std::string& path, Alpha alpha);
/// Waits for pixels from decodeAside, asking every few milliseconds whether they are still wanted; false, with the
/// pixels left behind, once the answer is no. An empty question never gives up.
bool awaitPixels(std::future<Bitmap>& pixels, const std::function<bool()>& givenUp);

/// Where pixels go to be ready for drawing.
class TextureSink {
public:
    virtual ~TextureSink() = default;

    /// Counts the texture as just used, so that it is the last to make room. False when its pixels are not there.
    virtual bool keep(const Texture& texture) = 0;
    /// Drops older textures now, for decoding this one needs their memory.
    virtual void prepareFor(const Texture& texture) = 0;
    /// The form in which it takes pixels.
    virtual Alpha alpha() const = 0;
    virtual void upload(const Texture& texture, const Bitmap& pixels) = 0;
    /// Decodes and uploads it before returning, unless the sink gives up waiting, as when the game is ending.
    virtual void fetch(const Texture& texture) = 0;
};

/// Every texture in use, by file name. A texture lives as long as the engine.
class Textures : public Service<Textures> {
public:
    Textures();
    ~Textures();

    /// Null, with a log line, when the file is missing or is no image.
    const Texture* find(const std::string& file);
    /// Gets the pixels ready ahead of their first use.
    void preload(const Texture& texture);
    /// The same, decoding on the loader thread; `done` runs on the main thread, in a later step. Null is allowed.
    void preloadAsync(const Texture* texture, std::function<void()> done);
    /// Names what a new screen may come to draw, the most urgent first. It is got ready in the background, one
    /// texture a step at most, until the next call.
    void expect(const std::vector<std::string>& files);
    bool isLoading() const { return !m_callbacks.empty(); }
    /// Drops the waiting loads without calling back.
    void cancelLoads();

    /// With no sink nothing is decoded ahead, and every load is done in the very next step.
    void setSink(TextureSink* sink) { m_sink = sink; }

private:
    void finishOldestLoad();
    void loadNextExpected();

    std::map<std::string, std::unique_ptr<Texture>> m_textures;
    TextureSink* m_sink = nullptr;
    /// They stay on the main thread, for they may hold nodes. Loads finish in the order of asking.
    std::deque<std::function<void()>> m_callbacks;
    std::set<const Texture*> m_decoding;
    std::deque<const Texture*> m_expected;
    bool m_loadingExpected = false;
    std::unique_ptr<Worker> m_loader;
};

} // namespace engine
