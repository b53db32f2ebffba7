#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contentlist/ContentList.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

struct Bitmap;

/// An image file as the scene graph knows it. Its pixels are the renderer's business, and a run that draws
/// nothing never decodes them.
struct Texture {
    std::string path;
    /// In pixels.
    Size size;
    /// What the content list says of its file, which is checked each time it is decoded; none for a file that is
    /// not held to the list.
    std::optional<contentlist::Listing> listing;
};

/// Whether a pixel's colour has been multiplied by its alpha.
enum class Alpha { Straight, Premultiplied };

/// The texture's pixels; one clear pixel, with a log line, when its file is damaged or does not match the content
/// list. Any thread may call it.
Bitmap decodeTexture(const Texture& texture, Alpha alpha = Alpha::Straight);

/// Where pixels go to be ready for drawing.
class TextureSink {
public:
    virtual ~TextureSink() = default;

    /// Counts the texture as just used, so that it is the last to make room. False when its pixels are not there.
    virtual bool keep(const Texture& texture) = 0;
    /// Begins decoding it on the engine's decode pool, unless its pixels are there or on their way.
    virtual void fetch(const Texture& texture) = 0;
    /// Whether its pixels are on their way.
    virtual bool isFetching(const Texture& texture) const = 0;
    /// Lets go of the pixels of every texture that is not named here: at once of those that the last frame did not
    /// draw, and of the others with the first frame that does not draw them.
    virtual void keepOnly(const std::vector<const Texture*>& wanted) = 0;
    /// Whether its pixels would fit beside those there, within the budget.
    virtual bool hasRoomFor(const Texture& texture) const = 0;
};

/// Every texture in use, by file name. A texture lives as long as the engine.
class Textures : public Service<Textures> {
public:
    Textures();
    ~Textures();

    /// Null, with a log line, when the file is missing or is no image.
    const Texture* find(const std::string& file);
    /// Begins getting the pixels ready ahead of their first use; a frame that draws them waits for them.
    void preload(const Texture& texture);
    /// The same; `done` runs on the main thread once they are there, in a later step. Null is allowed. Loads finish in
    /// the order of asking.
    void preloadAsync(const Texture* texture, std::function<void()> done);
    /// Names what the screen shown may come to draw, and those that a player can reach from it, the most urgent
    /// first. It is got ready in the background, one texture a step at most, until the next call, while there is
    /// room: one loaded ahead never pushes out another. Whatever else is let go as soon as a frame does not draw it.
    void expect(const std::vector<std::string>& files);
    bool isLoading() const { return !m_loads.empty(); }
    /// What the screen last named, in its order.
    const std::vector<const Texture*>& named() const { return m_named; }
    /// Drops the waiting loads without calling back.
    void cancelLoads();
    /// Calls back the loads that were asked before this step and are done. The director calls it every step.
    void finishLoads();

    /// With no sink nothing is decoded ahead, and every load is done in the very next step.
    void setSink(TextureSink* sink) { m_sink = sink; }

private:
    struct Load {
        const Texture* texture = nullptr;
        /// They stay on the main thread, for they may hold nodes.
        std::function<void()> done;
        /// Asked in an earlier step.
        bool isDue = false;
    };

    void loadNextExpected();

    std::map<std::string, std::unique_ptr<Texture>> m_textures;
    TextureSink* m_sink = nullptr;
    std::deque<Load> m_loads;
    std::deque<const Texture*> m_expected;
    std::vector<const Texture*> m_named;
    bool m_loadingExpected = false;
};

} // namespace engine
