/*
 * Scores the hits on a bat and shows its state with four figures: one for each level, and an
 * effect figure that replaces them during a hit or a promotion. When the effect's movement
 * completes, animationEvent_ghost_hitend brings back the figure of the current level. Scoring does
 * not wait for the pictures, so a hit pays even while an earlier one is being shown.
 */
#include "play/dropzone/TheBianfu.h"

#include <algorithm>

#include "services/Effects.h"

namespace hexpot {
namespace {

/// A hit that follows the last within this many seconds is worth one multiple more.
constexpr float kQuickHit = 0.3f;
constexpr int kLongestStreak = 11;
constexpr const char* kFlying = "feixing";

struct LevelTraits {
    int points;
    const char* hit;
    /// The change from the level below.
    const char* promotion;
};

// Indexed by BatLevel, so the order must match. The null is never read, because shenglevel raises
// the level before it looks up the promotion.
constexpr std::array<LevelTraits, 3> kLevels{{
    {25, "shouji_lanse", nullptr},
    {50, "shouji_lvse", "bianse_lan_lv"},
    {125, "shouji_jinse", "bianse_lv_jin"},
}};

const LevelTraits& traitsOf(BatLevel level) {
    return kLevels.at(static_cast<std::size_t>(level));
}

} // namespace

TheBianfu::TheBianfu()
    : m_effect_armature(addFigure("xiaochu_bianfu")),
      m_blue_armature(addFigure("xiaochu_bianfu_lan")),
      m_gold_armature(addFigure("xiaochu_bianfu_huang")),
      m_green_armature(addFigure("xiaochu_bianfu_lv")) {
    setPicture("AimLine_Dot_SourceB.png");
    onMovementComplete(m_effect_armature, [this] { animationEvent_ghost_hitend(); });
    for (Armature* figure : figures()) {
        onMovementComplete(figure, [figure] { animationEvent_fly_end(figure); });
    }
}

Armature* TheBianfu::addFigure(const std::string& name) {
    Armature* figure = createArmature(name);
    addChild(figure);
    return figure;
}

void TheBianfu::onEnter() {
    // Leaving the layer stopped everything, and a pooled bat comes back.
    scheduleUpdate();
    for (Armature* figure : figures()) {
        figure->play(kFlying);
    }
    // A bat that left in the middle of a hit would otherwise return with m_ready false and its
    // effect still visible.
    animationEvent_ghost_hitend();
}

void TheBianfu::animationEvent_fly_end(Armature* figure) {
    if (figure->movement() == kFlying) {
        figure->play("daiji");
    }
}

int TheBianfu::collide() {
    // On a green bat, hits that come 1, 0.2 and 0.2 seconds after the one before pay 50, 100 and
    // 150; a next one after 0.5 seconds pays 50 again. A gold bat pays at most 11 * 125 = 1375 a
    // hit.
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
        // m_ready is left as it is, so a hit may replace the picture of a promotion.
        showEffect(traitsOf(m_bat_level).promotion);
    }
}

void TheBianfu::showEffect(const std::string& movement) {
    for (Armature* figure : figures()) {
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
    const Armature* shown = figures().at(static_cast<std::size_t>(m_bat_level));
    for (Armature* figure : figures()) {
        figure->setVisible(figure == shown);
    }
}

} // namespace hexpot
