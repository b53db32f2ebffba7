/*
 * Draws the game after each engine step and keeps account of the textures involved. A step
 * compares what the frame needs with what the canvas already held, renders, lets decoding finish,
 * and then looks for textures held without cause. Waits and strays pile up over the steps until
 * they are taken, while the other lists describe the present state.
 */
#include "driver/game/DrawnGame.h"

#include <algorithm>
#include <filesystem>

#include "engine/backend/Canvas.h"
#include "engine/scene/DecodePool.h"

namespace hexpot {
namespace {

/// In pixels: the renderer's work does not depend on the size, and filling a tiny frame costs next to nothing.
constexpr Size kTinyFrame{36, 64};

std::vector<std::string> sorted(std::vector<std::string> files) {
    // Only equal neighbours are removed, so the sort must come first: b, a, b becomes a, b.
    std::ranges::sort(files);
    files.erase(std::ranges::unique(files).begin(), files.end());
    return files;
}

} // namespace

// While the base is under construction its steps cannot reach this class's stepEngine. The base
// therefore only launches, and the chosen start is reached in the body, once the canvas and its
// sink are in place.
DrawnGame::DrawnGame(StartAt startAt, const DriverOptions& options)
    : LevelDriver(StartAt::Launch, options), m_canvas(std::make_unique<Canvas>()) {
    Textures::get().setSink(&m_canvas->sink());
    if (startAt == StartAt::Title) {
        waitForTitle();
    } else if (startAt == StartAt::EmptyScene) {
        showEmptyScene();
    }
}

// The sink belongs to the canvas, which is destroyed right after this body, before the base
// classes. Textures must not keep pointing to it.
DrawnGame::~DrawnGame() {
    Textures::get().setSink(nullptr);
}

void DrawnGame::note(std::vector<std::string>& list, const Texture& texture) const {
    list.push_back(std::filesystem::path(texture.path).lexically_relative(bakedContentFolder()).string());
}

// The exchange leaves an empty list behind, so the next call reports only what came later.
std::vector<std::string> DrawnGame::takeWaits() {
    return sorted(std::exchange(m_waits, {}));
}

std::vector<std::string> DrawnGame::takeStrays() {
    return sorted(std::exchange(m_strays, {}));
}

std::vector<std::string> DrawnGame::held() const {
    std::vector<std::string> files;
    for (const Texture* texture : m_canvas->heldTextures()) {
        note(files, *texture);
    }
    return sorted(files);
}

std::vector<std::string> DrawnGame::drawn() const {
    std::vector<std::string> files;
    for (const Texture* texture : m_drawn) {
        note(files, *texture);
    }
    return sorted(files);
}

std::vector<std::string> DrawnGame::named() const {
    std::vector<std::string> files;
    for (const Texture* texture : Textures::get().named()) {
        note(files, *texture);
    }
    return sorted(files);
}

double DrawnGame::heldMegabytes() const {
    return static_cast<double>(m_canvas->textureBytes()) / (1 << 20);
}

void DrawnGame::stepEngine() {
    LevelDriver::stepEngine();
    m_list.reset(visibleSize());
    Engine::get().draw(m_list);
    // Taken before rendering, which changes what is held; afterwards a texture that had to be
    // waited for would look like the others.
    const std::vector<const Texture*> heldBefore = m_canvas->heldTextures();
    std::unordered_set<const Texture*> drawn;
    for (const Batch& batch : m_list.batches()) {
        // Batches may share a texture or have none. The insertion lets each texture count once a
        // frame.
        if (batch.texture && drawn.insert(batch.texture).second &&
            std::ranges::find(heldBefore, batch.texture) == heldBefore.end()) {
            note(m_waits, *batch.texture);
        }
    }
    m_canvas->render(m_list, kTinyFrame);
    m_drawn = std::move(drawn);
    // What was named ahead is there before the next step.
    while (m_canvas->isDecoding()) {
        DecodePool::get().awaitDelivery();
    }
    const std::vector<const Texture*>& named = Textures::get().named();
    for (const Texture* texture : m_canvas->heldTextures()) {
        // m_drawn is already this frame's set, so a texture just drawn is no stray, even if no
        // screen named it.
        if (!m_drawn.contains(texture) && std::ranges::find(named, texture) == named.end()) {
            note(m_strays, *texture);
        }
    }
}

} // namespace hexpot
