#pragma once

#include <functional>

#include "data/Prelude.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

/// What the desktop shows in place of a rewarded video. It is an overlay, outside every scene, so it moves its
/// parts itself.
class IntermissionCard : public Layer {
public:
    static constexpr float kSeconds = 3;

    /// `finished` is to take the card away.
    explicit IntermissionCard(std::function<void()> finished);

    void update(float dt) override;

private:
    void showTimeLeft();

    std::function<void()> m_finished;
    Layout* m_layout;
    Armature* m_witch;
    float m_elapsed = 0;
};

} // namespace hexpot
