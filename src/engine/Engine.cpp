#include "engine/Engine.h"

#include "engine/actions/Scheduler.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Host.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/input/Input.h"
#include "engine/scene/DecodePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/ui/Font.h"

namespace engine {

/// Each may use those above it, for as long as it lives.
struct Engine::Parts {
    explicit Parts(const EngineOptions& options)
        : files(options.contentFolder, options.saveFolder),
          store(options.saveFolder),
          audio(options.makeAudio ? options.makeAudio() : std::make_unique<SilentAudio>()) {}

    Clock clock;
    MainThread mainThread;
    DecodePool decodes;
    Notifications notifications;
    Host host;
    View view;
    Files files;
    Store store;
    std::unique_ptr<Audio> audio;
    Textures textures;
    Pictures pictures;
    FrameAnimations frameAnimations;
    Fonts fonts;
    Armatures armatures;
    Emitters emitters;
    Scheduler scheduler;
    Input input;
    Director director;
    std::unique_ptr<Application> application;
    RefPtr<Node> overlay;
    RefPtr<Node> notice;
};

Engine::Engine(const EngineOptions& options) : m_parts(std::make_unique<Parts>(options)) {}

Engine::~Engine() {
    // Waiting callbacks may hold nodes, and a node's destructor may need the application.
    m_parts->textures.cancelLoads();
    m_parts->mainThread.runPosted();
    m_parts->overlay = nullptr;
    m_parts->notice = nullptr;
    m_parts->director.endScenes();
    FramePool::drain();
    m_parts->application.reset();
    FramePool::drain();
}

void Engine::finish() {
    m_parts->decodes.stop();
    {
        // The end is one event, and saved as one: what the screens settle as they are left (the gold paid for a
        // booster that no level has used, say), then what the player data holds.
        const Store::Batch batch;
        m_parts->director.exitScenes();
        m_parts->application.reset();
    }
    m_parts->store.close();
}

bool Engine::launch(std::unique_ptr<Application> application) {
    m_parts->application = std::move(application);
    return m_parts->application->launch();
}

void Engine::enterBackground() {
    if (std::exchange(m_inBackground, true)) {
        return;
    }
    m_parts->input.cancelTouches();
    if (m_parts->application) {
        m_parts->application->enterBackground();
    }
}

void Engine::enterForeground() {
    if (std::exchange(m_inBackground, false) && m_parts->application) {
        m_parts->application->enterForeground();
    }
}

void Engine::step() {
    // What the step's callbacks change is saved together at its end.
    const Store::Batch batch;
    if (m_parts->overlay && !m_inBackground) {
        m_parts->overlay->update(m_parts->director.animationInterval());
    }
    if (m_parts->notice && !m_inBackground) {
        m_parts->notice->update(m_parts->director.animationInterval());
    }
    if (m_parts->application && !m_inBackground) {
        m_parts->application->update(m_parts->director.animationInterval());
    }
    m_parts->director.step();
}

void Engine::draw(DrawList& list) const {
    m_parts->director.draw(list);
    if (m_parts->overlay) {
        m_parts->overlay->visit(list, {}, 1);
    }
    if (m_parts->notice) {
        m_parts->notice->visit(list, {}, 1);
    }
}

Input* Engine::input() const {
    return m_inBackground || m_parts->overlay ? nullptr : &m_parts->input;
}

void Engine::setOverlay(Node* overlay) {
    if (m_parts->overlay) {
        FramePool::keep(m_parts->overlay);
    }
    m_parts->overlay = overlay;
    if (overlay) {
        // Not at once: an overlay is usually asked for by the handler of one of those touches.
        m_parts->mainThread.post([this] { m_parts->input.cancelTouches(); });
    }
}

void Engine::setNotice(Node* notice) {
    if (m_parts->notice) {
        FramePool::keep(m_parts->notice);
    }
    m_parts->notice = notice;
}

Node* Engine::notice() const {
    return m_parts->notice;
}

Node* Engine::overlay() const {
    return m_parts->overlay;
}

} // namespace engine
