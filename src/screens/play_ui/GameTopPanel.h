#pragma once

#include <array>

#include "board/NormalDATA.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

class PlayHost;

/// The strip across the top of the play screen: level, goal, score and the bar that earns the stars.
class GameTopPanel : public engine::Layer {
public:
    static GameTopPanel* create() { return engine::make<GameTopPanel>(); }
    GameTopPanel();

    void Set_level_number(int level);
    /// Shows the level's goal and places its stars along the bar.
    void init_ui(const NormalDATA& level);
    void showGoal(int progress, int target);

    /// Fills the bar by one percent, if it is below the target.
    void Update_Score_bar(int targetPercent);
    /// Sets the play layer's bar target from its score, and has it collect the stars that the score has passed.
    void updataStarBar(PlayHost* scene);
    /// Lights the star whose number, 1 to 3, is the node's tag.
    void collect_star_end(const engine::Node* star);

    /// Flashes the goal icon.
    void collect_light();
    /// Sends the fairy from a node's position to the goal icon.
    void show_ghostFly(const engine::Node* from);

    /// Where things fly that count towards the goal, in the play layer.
    engine::Vec2 goalPoint() const;
    /// Where star 1, 2 or 3 stands on the bar, in the play layer.
    engine::Vec2 starPoint(int star) const;
    engine::Label* scoreLabel() const { return m_scoreLabel; }
    /// Hidden, for the play layer to move into its board.
    engine::Widget* roof() const { return m_roof; }

    /// The x scale at which a widget of the bar keeps its proportions.
    float m_panelScale = 1;
    bool m_goalReached = false;

private:
    void findWidgets();
    void placeLevelBadge();
    void fitToScreen();
    void init_tagPic(LevelMode mode);
    void init_StarBar(const NormalDATA& level);
    float barX(float fraction) const;
    void addGoalLight(int movement, bool& showing);

    bool m_goalLightShowing = false;
    bool m_lightShowing = false;
    engine::Layout* m_root;
    engine::Widget* m_levelBadge = nullptr;
    engine::Label* m_levelNumber = nullptr;
    /// By LevelMode.
    std::array<engine::Widget*, 4> m_goalIcons{};
    engine::Label* m_goalCounter = nullptr;
    engine::Label* m_scoreLabel = nullptr;
    engine::LoadingBar* m_starBar = nullptr;
    engine::ParticleSystem* m_barSparks = nullptr;
    /// Bright until its star has arrived.
    std::array<engine::Widget*, 3> m_starButtons{};
    /// The third star, at the bar's end, has none.
    std::array<engine::Widget*, 2> m_starMarkers{};
    engine::Widget* m_roof = nullptr;
};

} // namespace hexpot
