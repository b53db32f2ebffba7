#include "play/dropzone/TheBianfu.h"

#include <algorithm>

#include "services/Effects.h"

namespace hexpot {
namespace {

/// A hit that follows the last within this many seconds is worth one multiple more.
constexpr float kQuickHit = 0.3f;
constexpr int kLongestStreak = 11;

struct LevelTraits {
    int points;
    const char* armature;
    const char* hit;
    /// The change from the level below.
    const char* promotion;
};

constexpr std::array<LevelTraits, 3> kLevels{{
    {25, "xiaochu_bianfu_lan", "shouji_lanse", nullptr},
    {50, "xiaochu_bianfu_lv", "shouji_lvse", "bianse_lan_lv"},
    {125, "xiaochu_bianfu_huang", "shouji_jinse", "bianse_lv_jin"},
}};

const LevelTraits& traitsOf(BatLevel level) {
    return kLevels.at(static_cast<std::size_t>(level));
}

} // namespace

TheBianfu::TheBianfu() : m_effect_armature(createArmature("xiaochu_bianfu")) {
    setPicture("AimLine_Dot_SourceB.png");
    addChild(m_effect_armature);
    onMovementComplete(m_effect_armature, [this] { animationEvent_ghost_hitend(); });
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        m_figures.at(level) = createArmature(kLevels.at(level).armature);
        addChild(m_figures.at(level));
    }
}

void TheBianfu::onEnter() {
    // Leaving the layer stopped everything, and a pooled bat comes back.
    scheduleUpdate();
    for (Armature* figure : m_figures) {
        playThen(figure, "feixing", "daiji");
    }
    animationEvent_ghost_hitend();
}

int TheBianfu::collide() {
    m_hit_count = m_hit_time < kQuickHit ? std::min(m_hit_count + 1, kLongestStreak) : 1;
    m_hit_time = 0;
    beBlow();
    return m_hit_count * traitsOf(m_bat_level).points;
}

void TheBianfu::beBlow() {
    if (m_ready) {
        m_ready = false;
        showEffect(traitsOf(m_bat_level).hit);
    }
}

void TheBianfu::shenglevel() {
    if (m_bat_level != BatLevel::Gold) {
        m_bat_level = static_cast<BatLevel>(static_cast<int>(m_bat_level) + 1);
        showEffect(traitsOf(m_bat_level).promotion);
    }
}

void TheBianfu::showEffect(const std::string& movement) {
    for (Armature* figure : m_figures) {
        figure->setVisible(false);
    }
    m_effect_armature->setVisible(true);
    m_effect_armature->play(movement);
}

void TheBianfu::animationEvent_ghost_hitend() {
    m_effect_armature->setVisible(false);
    m_ready = true;
    show_bianfu_by_level();
}

void TheBianfu::show_bianfu_by_level() {
    for (std::size_t level = 0; level < m_figures.size(); ++level) {
        m_figures.at(level)->setVisible(static_cast<BatLevel>(level) == m_bat_level);
    }
}

} // namespace hexpot
