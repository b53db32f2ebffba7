#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/NormalDATA.h"
#include "data/GameTypes.h"
#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {
class ParticleSystem;
}

namespace hexpot {

/// The stateless rules of the board: grid geometry, the level loader, tests of ball types and small effects.
/// A cell is a (column, row) of whole numbers; rows grow downward.
class AlgorithmFunc {
public:
    AlgorithmFunc() = delete;

    // Geometry.cpp. It follows the row parity and the mode of the level last loaded.

    /// The centre of a cell on the board node.
    static Vec2 Enter_pos_Back_pos(Vec2 cell);
    /// The same, plus the position of the board node.
    static Vec2 Enter_pos_Back_pos_with_this(Vec2 cell, const Node* node);
    /// A wheel has no bounds.
    static bool Check_is_outWorld(Vec2 cell);
    /// Upper right, upper left, left, lower left, lower right, right.
    static std::vector<Vec2> GetRoundPosALLVt(Vec2 cell);
    /// The same without those beyond the ends of their rows.
    static std::vector<Vec2> GetRoundPosVt(Vec2 cell);
    /// The neighbours that a cell can hang from: those above it, or all six on a wheel.
    static std::vector<Vec2> GetRoundPosSideVt(Vec2 cell);
    /// The twelve cells at distance 2.
    static std::vector<Vec2> GetRoundPosSecondVt(Vec2 cell);
    /// The eighteen cells at distance 3.
    static std::vector<Vec2> GetRoundPosThirdVt(Vec2 cell);
    static bool Check_is_round(Vec2 a, Vec2 b);
    /// Turns a vector counter-clockwise.
    static Vec2 GetPosFromAngle(Vec2 v, float degrees);
    static Vec2 GetPosFromBackAngle(Vec2 v, float degrees);
    /// Takes whole turns off an angle above 360.
    static float keep_in_360(int degrees);
    /// Whether a cell is among the lowest seven rows.
    static bool Check_is_can_see_bubble(Vec2 cell, int lowestRow);
    /// Whether a cell is among the lowest nine rows.
    static bool Check_is_can_see(Vec2 cell, int lowestRow);

    // LevelLoader.cpp. It works on the level file last read by BubbleDataMgr::Readm_propslist.

    /// Why that file cannot be played, or nothing when it can.
    static std::optional<std::string> levelDefect();
    /// Logs the name of the level's file and its defect, if it has one.
    static bool checkLevelPlayable(int level);
    /// Deals the level's colours, and sets its mode, colour count and row parity in the player data.
    /// An unplayable file gives a default record without balls and sets nothing.
    static NormalDATA GetGameData(int level);
    /// The level as its file has it, for a look ahead: no colour is dealt, so the game's generator is left alone, and
    /// nothing is set. An unplayable file gives a default record without balls.
    static NormalDATA GetWrittenData();

    // Rules.cpp

    /// Part of something larger than a cell, which a gear cannot move.
    static bool Check_is_big_ball(BallType type);
    static bool Check_is_shoot_item(BallType type);
    /// A type that lava does not spread to.
    static bool Check_is_item(BallType type);
    /// The unlocked items that are in stock or can be paid for.
    static std::vector<ItemTag> ChooseYD_item_rand_vt();
    /// The unlocked items.
    static std::vector<ItemTag> ChooseYD_item_rand_lock_vt();
    /// Whether a ball of this type is free, in stock or can be paid for.
    static bool check_noMoneyUseItem(BallType type);
    /// The pot, 0 to 4 from the left, under an x; `edges` are the six rims.
    static int Check_drop_which_pat(const std::vector<float>& edges, float x);
    static int Check_drop_which_pat_score(const std::vector<float>& edges, float x);
    /// Whether a level has a tutorial.
    static bool Check_is_guide(int level);
    /// `counts` is indexed by colour. `collect` also credits the workshop's ingredients, once it is unlocked.
    static BubbleNum GetBubbleNum(const std::vector<int>& counts, bool collect);

    // Effects.cpp

    /// The wobble of the cell at this place in the second ring round a landed ball.
    static Action se_beHit(int place);
    /// The push of the cell at this place among a landed ball's neighbours.
    static Action beBlow(int place);
    /// The shake of a cage.
    static Action Animal_Hit(int place);
    /// The pull of a cell in ring 1 to 3 towards a black hole, and back home.
    static Action xi_beHit(int ring, Vec2 home, Vec2 centre);
    /// Tints a boss's shield. Anything but a colour changes nothing.
    static void SetColorByTag(Node* node, BallType colour);
    /// Colours the sparks of a ball on a pot's rim. Anything but a colour changes nothing.
    static void SetLiziColorByTag(ParticleSystem* particles, BallType colour);
    /// The steps in which a score label pops up, rises and fades.
    static std::vector<Action> Add_moveAction(float scale, float wait);
    /// The steps of the combo label's pulse.
    static std::vector<Action> comb_effect();
    static std::vector<Action> comb_lizi_effect();
    /// A second control point of exactly (0, 0) stands for the first.
    static Action GetBezier(float seconds, Vec2 end, Vec2 control1, Vec2 control2);
    /// The endless halo of a rainbow ball at the launcher.
    static Action Rainbow_bg_effect(float scale);
    /// Colours the launcher's particles for the ball in it, and returns the picture of its halo.
    static std::string fasheqi_lizi_color(ParticleSystem* particles, BallType type);
};

} // namespace hexpot
