#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BallProperty.h"
#include "engine/scene/Sprite.h"
#include "services/Effects.h"

namespace hexpot {

class BubbleHost;
class FlightBounds;
enum class Meeting;

/// The one entity of the board: a cell, a ball of the shooter queue, the ball in flight or a falling ball.
/// It knows how it looks, flies and dies. The play layer decides when, and keeps the marks of its rules here.
class Bubble : public Sprite {
public:
    /// It stands at its cell, at z 1.
    static Bubble* create(const BallProperty& record) { return make<Bubble>(record); }
    explicit Bubble(const BallProperty& record);

    // Bubble.cpp: place and type

    /// Takes the cell and returns where that is; glides there if asked, and otherwise stays where it stands.
    Vec2 just_setPoint(Vec2 cell, bool glide);
    void setpoint(Vec2 cell);
    Vec2 get_m_point() const { return m_point; }
    /// The picture of a type. Asking for that of an invisible type hides the bubble.
    std::string Enter_type_Back_Str(BallType type);
    void change_type(BallType type);
    /// Changes nothing but the picture.
    void change_pict(const std::string& picture) { setPicture(picture); }
    /// Takes off the decorations that belong to its present type.
    void Clear_all_action();
    /// Reveals a bubble that was added invisible, with a flash.
    void Deley_show();

    // BubbleLava.cpp

    /// The look of a lava ball in the launcher.
    void Cheng_lave_to_First();
    /// Turns a queue ball into lava.
    void Change_to_Lave_fireshoot(bool stopActions);
    /// Turns a cell into lava: at once for the rules, after the delay for the eye.
    void Deley_change_type(BallType type, float seconds);

    // BubbleFlight.cpp

    /// Takes a unit vector; a downward one is reversed. The caller schedules the update.
    void shootfire(Vec2 direction);
    void stop_shootfire() {
        m_is_flying = false;
        m_at_cell = false;
    }
    /// One frame of flight. The speed is per frame, not per second. The ball stops by itself at the first point of
    /// its way at which the play layer says that a cell stops it, and leaves its landing to the layer.
    void update(float dt) override;

    // BubbleReactions.cpp

    /// A black hole has swallowed a ball.
    void swim_hurt();
    void Blacl_hole_hurt();
    /// A three-eyed monster is hit at its present `m_hit_stage`.
    void Three_eye_action();
    /// A fire ball passes a cell that a bat carries.
    void hit_by_fire();
    void change_to_Zombie();
    /// A sea-horse takes another of these colours.
    void StepDiscolor(std::vector<BallType> colours);
    /// Marks the cell as a target of the magic ball.
    void magic_light();
    void clear_magic_light();
    bool isClouded() const;
    void remove_cloud();
    /// The armature of the bat that carries it, or null.
    Armature* bat() const;

    // BubbleDeaths.cpp

    /// The death of its type. Only the first call counts.
    void die();
    /// Whether `die` has begun to take it off the screen. `m_life` may be 0 long before.
    bool isDying() const { return m_dying; }
    /// The death of a matched cell, by its `m_pop_delay` and `m_combo_count`.
    void Deley_death();
    /// Leaves without an effect.
    void Just_Death() { removeFromParent(); }
    /// A flash at its place.
    void Die_Armature();
    /// Takes the look of a falling cell.
    void ball_dropdown();

    // What it is

    BallType m_type = BallType::Blue;
    BallAttribute m_attr = BallAttribute::Plain;
    /// Column and row.
    Vec2 m_point;
    /// 2 for a fire ball, 3 for a black hole; 0 once it is destroyed or handed on.
    int m_life = 1;
    /// The scale that fits its picture to a cell.
    float m_base_scale = 1;

    // Flight

    bool m_is_flying = false;
    /// Reflects off the top of the playfield, as balls do around a wheel.
    bool m_bounce_top = false;
    /// Steps of one pixel per frame.
    int m_step_count = 0;
    Vec2 m_velocity;
    /// Counts towards the next test against the board.
    int m_pixels_since_test = 0;
    /// It has come to a cell that stops it, and waits there for the play layer to land it.
    bool m_at_cell = false;

    // Death

    /// Seconds for each unit of `m_pop_delay`.
    static constexpr float kPopInterval = 0.08f;
    /// Its place in the order in which a match pops.
    float m_pop_delay = 1;
    /// The size of the match that popped it.
    int m_combo_count = 0;
    bool m_combo_effect = false;
    bool m_burnt = false;

    // Marks of the floods, each cleared by the flood that set it

    bool m_visited = false;
    bool m_drop_reached = false;

    // Special cells

    /// Set on the magic ball itself, which takes no target light.
    bool m_magic_lit = false;
    /// Landed next to a zombie.
    bool m_infected = false;
    /// A three-eyed monster that is in view and active.
    bool m_can_see = false;
    /// Of a three-eyed monster, 1 to 3.
    int m_hit_stage = 0;
    float m_gear_angle = 0;
    /// A gear that breaks because a neighbouring gear was lost.
    bool m_rotated = false;
    /// An animal cell whose cage was opened.
    bool m_freed = false;
    std::optional<BallType> m_boss_colour;

    // In the drop zone

    int m_bat_hits = 0;
    /// Contacts with bats and rims.
    int m_bounce_count = 0;

private:
    using Death = void (Bubble::*)();

    static constexpr int kBlackHoleLives = 3;

    // Bubble.cpp
    void Deley_setvisible() { setVisible(true); }
    void showPictureOfType();
    /// `margin` is the transparent border of the picture, both sides together.
    void fitToCell(float margin);
    void fitType();
    void makePlain();
    void removeDecoration(std::string_view name);
    BubbleHost* host() const;

    // BubbleDecorations.cpp
    void addCloud();
    /// The black hole and the add-three ball go by the record's type, all else by the type that the bubble shows.
    void decorateNewBubble(BallType recordType);
    void decorateDrawnType();
    void decorateChangedBubble();
    /// What a type wears whether the bubble was made with it or changed to it.
    void decorateType();
    // Each adds a named child at the bubble's centre.
    Armature* wear(const std::string& armature, std::string_view name, const MovementId& movement, int z = 0);
    Sprite* wearPicture(const std::string& picture, std::string_view name = {}, int z = 0);
    void standOnBottomEdge(Node* worn) const;
    Armature* armatureNamed(std::string_view name) const;
    void FireBall_Action();
    void Black_hole_Action();
    void Three_Action();
    void Lighting_Action();
    void Chilun_Action();
    void Zombie_Action();
    void Maigc_Action();
    void Bat_Action();
    void AddThreeball_Action();
    void DiscolorEffect() { DiscolorByType(); }

    // BubbleLava.cpp
    void Lave_Action() { Change_to_Lave(); }
    void Change_to_Lave();
    void chang_to_lava(Armature& melting);

    // BubbleFlight.cpp
    void trailFlame();
    void meetBounds(Meeting meeting, const FlightBounds& bounds);
    void reboundOffWall();

    // BubbleReactions.cpp
    // Each settles a creature after a hit.
    static void animationEvent_three_one(Armature* monster) { monster->play("diyiqiu_shouji_daiji"); }
    static void animationEvent_three_two(Armature* monster) { monster->play("dierqiu_shouji_daiji"); }
    static void animationEvent_three_three(Armature* monster) { monster->play("daiji"); }
    static void animationEvent_bianfu_hitend(Armature* carrier) { carrier->play(0); }
    void Deley_change_to_Zombie(Armature* zombie);
    void DiscolorShouji(BallType oldColour);
    /// Brings the new colour in once the old one has gone.
    void shouji_to_bians();
    void DiscolorByType();
    void playOnOverlay(const std::string& animation);

    // BubbleDeaths.cpp
    /// Null for the parts of a boss or an animal, which the play layer removes itself.
    Death deathOfType() const;
    void Simple_Death();
    void make_dispear() { setVisible(false); }
    void Deley_simple_death();
    void Deley_lianji_action(float wait);
    void Lianxiao_Death_Armature();
    void Black_hole_death();
    void RainRow_Death();
    void AddThreeball_Death();
    void GrayCicle_Death();
    void Fire_Death();
    void By_Fire_Death();
    void Zombie_Death();
    void Lighting_Death();
    void Magic_Death();
    // These two glow before they burst.
    void Deley_light_death();
    void Deley_magic_death();
    void Deley_light_death_ningju();
    /// Leaves its parent, and an effect in its place.
    Armature* vanishInto(const std::string& effect, const MovementId& movement, int z);
    static Sprite* addFlash(Node* parent, Vec2 position);
    void DiscolorDowm();
    void fallAs(const std::string& picture);

    /// The sea-horse's colour plays on it.
    Sprite* m_overlay = nullptr;
    bool m_dying = false;
};

} // namespace hexpot
