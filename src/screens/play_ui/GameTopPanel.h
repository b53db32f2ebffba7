#pragma once

#include <array>

#include "board/NormalDATA.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

class PlayHost;

/// The strip across the top of the play screen: level, goal, score and the bar that earns the stars.
class GameTopPanel : public Layer {
public:
    static GameTopPanel* create() { return make<GameTopPanel>(); }
    GameTopPanel();

    void Set_level_number(int level);
    /// Shows the level's goal and places its stars along the bar.
    void init_ui(const NormalDATA& level);
    void showGoal(int progress, int target);

    /// Fills the bar by one percent, if it is below the target.
    void Update_Score_bar(int targetPercent);
    /// Has the play layer collect the stars that its score has newly passed, and returns the bar's new target.
    [[nodiscard]] int updataStarBar(PlayHost* scene, int score, int starsEarned);
    /// Lights the star whose number, 1 to 3, is the node's tag.
    void collect_star_end(const Node* star);

    /// Flashes the goal icon.
    void collect_light();
    /// Sends the fairy from a node's position to the goal icon.
    void show_ghostFly(const Node* from);

    /// Where things fly that count towards the goal, in the play layer.
    Vec2 goalPoint() const;
    /// Where star 1, 2 or 3 stands on the bar, in the play layer.
    Vec2 starPoint(int star) const;
    Label* scoreLabel() const { return m_scoreLabel; }
    /// Hidden, for the play layer to move into its board.
    Widget* roof() const { return m_roof; }

    /// The x scale at which a widget of the bar keeps its proportions.
    float m_panelScale = 1;
    bool m_goalReached = false;

private:
    /// Finds a widget, and has it keep its proportions however the bar is stretched.
    template <class T = Widget>
    T* unstretched(const std::string& name);
    void setUpLevelBadge();
    void setUpGoal();
    void setUpStarBar();
    void init_tagPic(LevelMode mode);
    void init_StarBar(const NormalDATA& level);
    float barX(float fraction) const;
    void addGoalLight(int movement, void (GameTopPanel::*ended)(Armature*));
    /// The end of a light for progress.
    void Armature_remove_self(Armature* light);
    /// The end of a light after the goal is reached.
    void Armature_remove_selflast(Armature* light);

    bool m_goalLightShowing = false;
    bool m_lightShowing = false;
    Layout* m_root;
    Label* m_levelNumber = nullptr;
    /// By LevelMode.
    std::array<Widget*, 4> m_goalIcons{};
    Label* m_goalCounter = nullptr;
    Label* m_scoreLabel = nullptr;
    LoadingBar* m_starBar = nullptr;
    ParticleSystem* m_barSparks = nullptr;
    std::array<int, kMaxStars> m_starScores{1, 1, 1};
    /// Bright until its star has arrived.
    std::array<Widget*, kMaxStars> m_starButtons{};
    /// The third star, at the bar's end, has none.
    std::array<Widget*, 2> m_starMarkers{};
    Widget* m_roof = nullptr;
};

} // namespace hexpot
