#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Holds the running scene and advances it in fixed steps.
class Director : public Service<Director> {
public:
    ~Director();

    /// The design area, which is stretched over the whole frame.
    Size visibleSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }
    /// Seconds per step.
    float animationInterval() const { return m_interval; }
    void setAnimationInterval(float seconds) { m_interval = seconds; }
    /// While stopped, `step` does nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }

    Scene* runningScene() const { return m_scene; }
    /// The scene, the first one too, takes over between two frames.
    void replaceScene(Scene* scene) { m_nextScene = scene; }
    bool isReplacingScene() const { return m_nextScene != nullptr; }
    /// Lets go of all scenes and of everything they hold, for shutting down.
    void endScenes();
    /// Leaves the running scene, as `endScenes` does, and lets go of nothing: for a process that is ending, whose
    /// screens settle what they owe as they are left. A scene waiting to take over was never entered.
    void exitScenes();

    /// One frame of logic: posted work, actions, updates, timers, the scene change, the frame pool.
    void step();
    /// Fills the list with the running scene.
    void draw(DrawList& list) const;

private:
    void changeScene();

    Size m_designSize{720, 1280};
    float m_interval = 1.0f / 60;
    bool m_animating = true;
    RefPtr<Scene> m_scene;
    RefPtr<Scene> m_nextScene;
};

inline Size visibleSize() {
    return Director::get().visibleSize();
}

} // namespace engine
