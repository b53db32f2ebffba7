#pragma once

#include <array>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

constexpr int kPotCount = 5;

/// One of the two halves in which the pots are drawn, so that balls can fall in between them.
class PotLayer : public Layer {
public:
    /// The pots boil and rattle during a frenzy.
    void startShake();
    void stop_shake();

    Layout* const m_layout;

protected:
    PotLayer(const std::string& layoutFile, std::string idleAnimation);

private:
    std::string m_idleAnimation;
    Vec2 m_base_pos;
};

/// The pots' openings, behind the balls, with the places where splashes and points appear.
class WyxGamePotAfter : public PotLayer {
public:
    static WyxGamePotAfter* create() { return make<WyxGamePotAfter>(); }
    WyxGamePotAfter();

    static constexpr std::array<Vec2, kPotCount> m_pot_positions{
        {{73, 250}, {221, 250}, {357, 230}, {492, 248}, {641, 250}}};
    /// These shake with the pots.
    std::array<Node*, kPotCount> m_splash_nodes{};
    /// These hold still.
    std::array<Node*, kPotCount> m_score_nodes{};

private:
    void init_pat();
};

/// The pots' bellies, in front of the balls, with the labels that say what each pot pays.
class WyxGamePotBefore : public PotLayer {
public:
    static WyxGamePotBefore* create() { return make<WyxGamePotBefore>(); }
    WyxGamePotBefore();

    /// Slides the labels in while any ball is falling, and out again afterwards.
    void Show_pot_score(int fallingBalls);
    /// Swaps the labels for those of a frenzy, or back.
    void showDoubleScores(bool doubled);

    Widget* const m_drop_score_panel;
    Widget* const m_drop_score_double_panel;

private:
    bool m_panel_in = false;
};

} // namespace hexpot
