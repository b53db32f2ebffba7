/*
 * A requested scene only waits in m_nextScene, and step swaps it in before and after the frame's
 * logic, not while actions or timers run.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Scheduler.h"
#include "engine/core/MainThread.h"
#include "engine/scene/DecodePool.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Texture.h"

namespace engine {

Director::~Director() {
    endScenes();
}

void Director::endScenes() {
    // Cleared before the exit hooks run, so a scene that such a hook asks for stays pending for
    // the next changeScene.
    m_nextScene = nullptr;
    if (m_scene) {
        m_scene->exit();
        m_scene->stopSubtree();
        m_scene = nullptr;
    }
    FramePool::drain();
}

void Director::exitScenes() {
    if (m_scene) {
        m_scene->exit();
    }
}

void Director::step() {
    if (!m_animating) {
        return;
    }
    changeScene();
    MainThread::get().runPosted();
    DecodePool::get().deliver();
    Textures::get().finishLoads();
    Scheduler::get().step(m_interval);
    changeScene();
    FramePool::drain();
}

void Director::changeScene() {
    // `next` holds its own reference, since endScenes clears m_nextScene.
    if (const RefPtr<Scene> next = m_nextScene) {
        endScenes();
        m_scene = next;
        m_scene->enter();
    }
}

void Director::draw(DrawList& list) const {
    list.reset(m_designSize);
    if (m_scene) {
        m_scene->visit(list, {}, 1);
    }
}

} // namespace engine
