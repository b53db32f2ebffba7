#pragma once

#include <array>

#include "data/Prelude.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Sprite.h"

namespace hexpot {

enum class BatLevel { Blue, Green, Gold };

/// A bat of the drop zone. A ball that strikes it scores by its level, and more for hits in quick succession.
class TheBianfu : public Sprite {
public:
    static TheBianfu* create() { return make<TheBianfu>(); }
    TheBianfu();

    /// Registers a hit and returns its points.
    int collide();
    /// Goes up one level.
    void shenglevel();
    void update(float dt) override { m_hit_time += dt; }

    /// The size at which it is drawn, in pixels.
    static constexpr float m_base_size = 90;
    BatLevel m_bat_level = BatLevel::Blue;
    /// Where it hangs, or is flying to.
    Vec2 m_spot;

protected:
    void onEnter() override;

private:
    Armature* addFigure(const std::string& name);
    /// By BatLevel.
    std::array<Armature*, 3> figures() const { return {m_blue_armature, m_green_armature, m_gold_armature}; }
    void beBlow();
    void showEffect(const std::string& movement);
    void show_bianfu_by_level();
    static void animationEvent_fly_end(Armature* figure);
    void animationEvent_ghost_hitend();

    /// False while a hit is being shown.
    bool m_ready = true;
    /// Seconds since the last hit.
    float m_hit_time = 0;
    int m_hit_count = 1;
    /// Stands in for the others during a hit or a change of level.
    Armature* m_effect_armature;
    Armature* m_blue_armature;
    Armature* m_gold_armature;
    Armature* m_green_armature;
};

} // namespace hexpot
