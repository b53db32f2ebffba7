#include "engine/scene/Texture.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Worker.h"
#include "engine/scene/Bitmap.h"
#include "engine/storage/Files.h"

namespace engine {

Bitmap decodeTexture(const std::string& path, Alpha alpha) {
    std::optional<Bitmap> pixels = decodeImage(path);
    if (!pixels) {
        logBadContent("%s: the image is damaged", path.c_str());
        return {1, 1, kBlack.faded(0)};
    }
    if (alpha == Alpha::Premultiplied) {
        premultiply(*pixels);
    }
    return std::move(*pixels);
}

std::future<Bitmap> decodeAside(const std::string& path, Alpha alpha) {
    std::packaged_task<Bitmap()> decode([path, alpha] { return decodeTexture(path, alpha); });
    std::future<Bitmap> pixels = decode.get_future();
    std::thread(std::move(decode)).detach();
    return pixels;
}

bool awaitPixels(std::future<Bitmap>& pixels, const std::function<bool()>& givenUp) {
    constexpr std::chrono::milliseconds kGlance{10};
    while (pixels.wait_for(kGlance) != std::future_status::ready) {
        if (givenUp && givenUp()) {
            return false;
        }
    }
    return true;
}

Textures::Textures() = default;
Textures::~Textures() = default;

const Texture* Textures::find(const std::string& file) {
    if (const auto found = m_textures.find(file); found != m_textures.end()) {
        return found->second.get();
    }
    const std::string path = Files::get().fullPath(file);
    const std::optional<Size> size = measureImage(path);
    if (!size) {
        logBadContent("%s: %s", file.c_str(), path.empty() ? "no such picture" : "not a PNG or JPEG image");
        return nullptr;
    }
    return m_textures.emplace(file, std::make_unique<Texture>(Texture{path, *size})).first->second.get();
}

void Textures::preload(const Texture& texture) {
    if (m_sink && !m_sink->keep(texture)) {
        m_sink->fetch(texture);
    }
}

void Textures::preloadAsync(const Texture* texture, std::function<void()> done) {
    m_callbacks.push_back(std::move(done));
    const auto postFinish = [this] { MainThread::get().post([this] { finishOldestLoad(); }); };
    if (!m_sink) {
        postFinish();
        return;
    }
    if (!m_loader) {
        m_loader = std::make_unique<Worker>();
    }
    if (texture && !m_sink->keep(*texture) && m_decoding.insert(texture).second) {
        m_sink->prepareFor(*texture);
        m_loader->post([this, texture, alpha = m_sink->alpha()](const std::stop_token& stop) {
            // A loader that is let go of leaves the image behind rather than hold up the end of the game.
            if (stop.stop_requested()) {
                return;
            }
            std::future<Bitmap> decoding = decodeAside(texture->path, alpha);
            if (!awaitPixels(decoding, [&stop] { return stop.stop_requested(); })) {
                return;
            }
            MainThread::get().post([this, texture, pixels = decoding.get()] {
                m_decoding.erase(texture);
                if (m_sink && !m_sink->keep(*texture)) {
                    m_sink->upload(*texture, pixels);
                }
            });
        });
    }
    m_loader->post(postFinish);
}

void Textures::expect(const std::vector<std::string>& files) {
    m_expected.clear();
    for (const std::string& file : files) {
        // Those that are there already must not make room for the others.
        if (const Texture* texture = find(file); texture && m_sink && !m_sink->keep(*texture)) {
            m_expected.push_back(texture);
        }
    }
    if (!m_expected.empty() && !std::exchange(m_loadingExpected, true)) {
        // The screen's first picture goes first, and fetches for itself what it draws.
        preloadAsync(nullptr, [this] { loadNextExpected(); });
    }
}

void Textures::loadNextExpected() {
    m_loadingExpected = !m_expected.empty();
    if (m_loadingExpected) {
        preloadAsync(m_expected.front(), [this] { loadNextExpected(); });
        m_expected.pop_front();
    }
}

void Textures::cancelLoads() {
    m_expected.clear();
    m_loadingExpected = false;
    m_loader.reset();
    m_decoding.clear();
    m_callbacks.clear();
}

void Textures::finishOldestLoad() {
    if (m_callbacks.empty()) {
        return;
    }
    const std::function<void()> done = std::move(m_callbacks.front());
    m_callbacks.pop_front();
    if (done) {
        done();
    }
}

} // namespace engine
