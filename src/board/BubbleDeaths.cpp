/*
 * Takes a bubble off the board, or changes its look as it falls. die() asks deathOfType() for a
 * member function and runs it once, guarded by m_dying. Most deaths end in vanishInto(), which
 * leaves an effect on the parent in the bubble's place. Plain, lightning and magic deaths first
 * run timed actions on the bubble itself, so it stays in the tree until their callbacks remove it.
 * ball_dropdown() is the separate path for a falling ball, and it swaps the picture instead of
 * removing the bubble.
 */
#include <algorithm>
#include <array>

#include "board/Bubble.h"
#include "board/BubbleHost.h"
#include "board/Decorations.h"
#include "engine/actions/Actions.h"
#include "services/MusicManager.h"
#include "services/Pool.h"

namespace hexpot {
namespace {

// Drawing order among the parent's children: a shockwave lies over the ordinary effects, and a
// glow over both.
constexpr int kEffectZ = 3;
constexpr int kShockwaveZ = 5;
constexpr int kGlowZ = 11;

/// The smallest match whose cells burst instead of flashing. The two sizes above it have bigger bursts.
constexpr int kComboSize = 4;
// The highest movement number of the combo armature; the numbers start at 0.
constexpr int kBiggestBurst = 2;

// Indexed by colourIndex(), so the order of the pictures must follow the order of the colours.
constexpr std::array<const char*, kColourCount> kFallingSeaHorses{
    "xiaohaima_lan.png", "xiaohaima_lv.png", "xiaohaima_hong.png", "xiaohaima_huang.png", "xiaohaima_zi.png"};

} // namespace

// The cloud goes and the life drops to 0 even when the early return is taken. m_dying is set
// before the death runs, so a repeated call during a delayed death cannot start a second one.
void Bubble::die() {
    remove_cloud();
    m_life = 0;
    if (m_dying || !parent() || m_type == BallType::CeilingAnchor) {
        return;
    }
    // An unburnt Animal or Boss yields null here: its life is 0, but m_dying stays false and the
    // bubble stays on its parent.
    if (const Death death = deathOfType()) {
        m_dying = true;
        (this->*death)();
    }
}

// The special types are matched before m_burnt, so a burnt Bomb still dies as a Bomb. Being burnt
// does give an Animal or Boss a death.
Bubble::Death Bubble::deathOfType() const {
    switch (m_type) {
    case BallType::BlackHole:
        return &Bubble::Black_hole_death;
    case BallType::Rainbow:
        return &Bubble::RainRow_Death;
    case BallType::AddThree:
        return &Bubble::AddThreeball_Death;
    case BallType::Bomb:
        return &Bubble::GrayCicle_Death;
    case BallType::Lightning:
        return &Bubble::Deley_light_death;
    case BallType::Magic:
        return &Bubble::Deley_magic_death;
    case BallType::Fire:
        return &Bubble::Fire_Death;
    default:
        break;
    }
    if (m_burnt) {
        return &Bubble::By_Fire_Death;
    }
    if (m_type == BallType::Animal || m_type == BallType::Boss) {
        return nullptr;
    }
    return m_type == BallType::Zombie ? &Bubble::Zombie_Death : &Bubble::Simple_Death;
}

// The combo flag must be set before die(), because Simple_Death() reads it at once to schedule the
// burst. Once the bubble is dying the flag is left alone, or Deley_simple_death() could skip the
// flash with no burst scheduled.
void Bubble::Deley_death() {
    if (!m_dying && m_combo_count >= kComboSize) {
        m_combo_effect = true;
    }
    die();
}

// m_pop_delay staggers a group: with 3, the bubble swells for 4 pop intervals, while a combo burst
// starts after 3. The burst therefore comes before removeFromParent(), which matters because it is
// placed on the bubble's parent.
void Bubble::Simple_Death() {
    const float wait = kPopInterval * m_pop_delay;
    const float growth = m_pop_delay == 0 ? 1 : 1.3f;
    run(sequence(scaleBy(wait + kPopInterval, growth), call([this] { make_dispear(); }), delay(0.02f),
                 call([this] { Deley_simple_death(); })));
    if (m_combo_effect) {
        Deley_lianji_action(wait);
    }
}

void Bubble::Deley_lianji_action(float wait) {
    run(sequence(delay(wait), call([this] { Lianxiao_Death_Armature(); })));
}

void Bubble::Deley_simple_death() {
    if (!m_combo_effect) {
        Die_Armature();
    }
    removeFromParent();
}

void Bubble::Lianxiao_Death_Armature() {
    BubbleHost* layer = host();
    if (!layer) {
        return;
    }
    Armature* burst = takeFromPool(layer->comboEffectPool(), [] { return createArmature("XC_lianxiao_Effect"); });
    burst->setPosition(position());
    burst->setColor(kWhite);
    parent()->addChild(burst, kEffectZ);
    // A combo of 4 plays movement 0, 5 plays 1, and 6 or more plays 2.
    playOnce(burst, std::clamp(m_combo_count - kComboSize, 0, kBiggestBurst));
}

void Bubble::Die_Armature() {
    if (parent()) {
        addFlash(parent(), position());
    }
}

Sprite* Bubble::addFlash(Node* parent, Vec2 position) {
    return playFrames(parent, "BallDie", 0.5f, position, kEffectZ);
}

// The parent and position are read before the bubble is detached. The effect is a sibling, not a
// child, so it outlives the bubble, and callers adjust it through the returned armature.
Armature* Bubble::vanishInto(const std::string& effect, const MovementId& movement, int z) {
    Armature* played = playEffect(parent(), effect, movement, position(), z);
    removeFromParent();
    return played;
}

void Bubble::Black_hole_death() {
    playSound(SoundTag::BlackHole);
    Armature* collapse = vanishInto("heidong_shouji", 0, kEffectZ);
    collapse->setScale(1.5f);
    // Upright, however far a wheel has turned.
    collapse->setRotation(-collapse->parent()->rotation());
}

void Bubble::RainRow_Death() {
    vanishInto("CHQ_Effect", 0, kEffectZ);
}

void Bubble::AddThreeball_Death() {
    vanishInto("BuChongQiu_ShouJi_Effect", 0, kEffectZ);
}

// The first effect is added before vanishInto(), while the bubble still has a parent to put it on.
void Bubble::GrayCicle_Death() {
    playEffect(parent(), "TYH_SJ_Effect", 0, position(), kEffectZ);
    vanishInto("TY_SJ_Effect", 0, kShockwaveZ)->setScale(1.3f);
}

void Bubble::Fire_Death() {
    vanishInto("huoyanqiu_baozha_", 0, kEffectZ);
}

void Bubble::By_Fire_Death() {
    vanishInto("hyq_siwang", 0, kEffectZ);
}

void Bubble::Zombie_Death() {
    vanishInto("binduqiu", "baozha", kEffectZ);
}

// The highlight appears after 0.02 s and the death follows at 0.42 s. The highlight is a child of
// the bubble and leaves the board with it.
void Bubble::Deley_light_death() {
    run(sequence(delay(0.02f), call([this] { Deley_light_death_ningju(); }), delay(0.4f),
                 call([this] { Lighting_Death(); })));
}

void Bubble::Deley_magic_death() {
    run(sequence(delay(0.04f), call([this] { Deley_light_death_ningju(); }), delay(0.02f),
                 call([this] { Magic_Death(); })));
}

void Bubble::Deley_light_death_ningju() {
    playEffect(this, "qiugaoguang", "shandian_gaoguang", contentSize().centre(), kGlowZ);
}

void Bubble::Lighting_Death() {
    playSound(SoundTag::Lightning);
    vanishInto("TY_SJ_Effect", 0, kGlowZ);
}

void Bubble::Magic_Death() {
    playSound(SoundTag::Lightning);
    vanishInto("MFQ_Effect", 2, kGlowZ);
}

void Bubble::ball_dropdown() {
    removeDecoration(decoration::kCloudFlash);
    // Or a sea-horse's pending change of colour would dress it up again on the way down.
    m_overlay->stopAllActions();
    m_overlay->setVisible(false);
    if (m_type == BallType::ThreeEyes) {
        fallAs("sanyanguai_jiluodiaoxia_qiu.png");
    } else if (m_type == BallType::Gear) {
        fallAs("cl_zsw0.png");
    } else if (m_attr == BallAttribute::SeaHorse) {
        DiscolorDowm();
    }
}

// A type that is no colour has no entry in the table, so such a ball keeps its picture.
void Bubble::DiscolorDowm() {
    if (isColour(m_type)) {
        fallAs(kFallingSeaHorses.at(colourIndex(m_type)));
    }
}

void Bubble::fallAs(const std::string& picture) {
    Clear_all_action();
    setScale(1);
    setPicture(picture);
}

} // namespace hexpot
