#include "engine/scene/Texture.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Bitmap.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

/// Why the file is not the one baked; empty when it is, or when it is not held to the content list.
std::string faultInFile(const Texture& texture) {
    if (!texture.listing) {
        return {};
    }
    std::ifstream stream(texture.path, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return stream ? texture.listing->faultIn(std::move(bytes).str()) : "it cannot be read";
}

} // namespace

Bitmap decodeTexture(const Texture& texture, Alpha alpha) {
    // A decoder cannot tell a picture of other bytes, a sector gone bad, from the one that was baked.
    if (const std::string fault = faultInFile(texture); !fault.empty()) {
        logBadContent("%s: %s, so it is not the picture that was baked", texture.path.c_str(), fault.c_str());
        return {1, 1, kBlack.faded(0)};
    }
    std::optional<Bitmap> pixels = decodeImage(texture.path);
    if (!pixels) {
        logBadContent("%s: the image is damaged", texture.path.c_str());
        return {1, 1, kBlack.faded(0)};
    }
    if (alpha == Alpha::Premultiplied) {
        premultiply(*pixels);
    }
    return std::move(*pixels);
}

Textures::Textures() = default;
Textures::~Textures() = default;

const Texture* Textures::find(const std::string& file) {
    if (const auto found = m_textures.find(file); found != m_textures.end()) {
        return found->second.get();
    }
    const Files& files = Files::get();
    const std::string path = files.fullPath(file);
    const std::optional<Size> size = measureImage(path);
    if (!size) {
        if (!files.isDamaged(file)) {
            logBadContent("%s: %s", file.c_str(), path.empty() ? "no such picture" : "not a PNG or JPEG image");
        }
        return nullptr;
    }
    return m_textures.emplace(file, std::make_unique<Texture>(Texture{path, *size, files.listingOf(file)}))
        .first->second.get();
}

void Textures::preload(const Texture& texture) {
    if (m_sink && !m_sink->keep(texture)) {
        m_sink->fetch(texture);
    }
}

void Textures::preloadAsync(const Texture* texture, std::function<void()> done) {
    m_loads.push_back({m_sink ? texture : nullptr, std::move(done)});
    if (texture) {
        preload(*texture);
    }
}

void Textures::expect(const std::vector<std::string>& files) {
    m_expected.clear();
    std::vector<const Texture*> wanted;
    for (const std::string& file : files) {
        if (const Texture* texture = find(file)) {
            wanted.push_back(texture);
        }
    }
    m_named = wanted;
    if (!m_sink) {
        return;
    }
    m_sink->keepOnly(wanted);
    for (const Texture* texture : wanted) {
        // Those that are there already must not make room for the others.
        if (!m_sink->keep(*texture)) {
            m_expected.push_back(texture);
        }
    }
    if (!m_expected.empty() && !std::exchange(m_loadingExpected, true)) {
        // The screen's first picture goes first, and fetches for itself what it draws.
        preloadAsync(nullptr, [this] { loadNextExpected(); });
    }
}

void Textures::loadNextExpected() {
    while (!m_expected.empty() && !(m_sink && m_sink->hasRoomFor(*m_expected.front()))) {
        m_expected.pop_front();
    }
    m_loadingExpected = !m_expected.empty();
    if (m_loadingExpected) {
        preloadAsync(m_expected.front(), [this] { loadNextExpected(); });
        m_expected.pop_front();
    }
}

void Textures::cancelLoads() {
    m_expected.clear();
    m_loadingExpected = false;
    m_loads.clear();
}

void Textures::finishLoads() {
    // What the callbacks ask for waits for the next step.
    for (Load& load : m_loads) {
        load.isDue = true;
    }
    while (!m_loads.empty() && m_loads.front().isDue) {
        const Load& oldest = m_loads.front();
        if (oldest.texture && m_sink && m_sink->isFetching(*oldest.texture)) {
            return;
        }
        const std::function<void()> done = std::move(m_loads.front().done);
        m_loads.pop_front();
        if (done) {
            done();
        }
    }
}

} // namespace engine
