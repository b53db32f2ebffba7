/*
 * Shows how a bubble reacts to hits and changes while it stays on the board. Creatures play a hit
 * movement and then settle, a black hole swaps its armature, a sea-horse changes colour, and a
 * bubble can turn into a zombie. Sea-horse animations run on m_overlay, apart from the bubble's
 * own actions, so each set can be stopped without the other. Decorations are found by name, and
 * reactions whose creature is absent do nothing.
 */
#include <algorithm>
#include <array>

#include "board/Bubble.h"
#include "board/Decorations.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Picture.h"
#include "services/Random.h"

namespace hexpot {
namespace {

/// How a creature takes a hit.
struct Flinch {
    const char* movement;
    void (*settle)(Armature*);
};

// The handler is set before the movement starts. It compares names so that settle runs for the hit
// movement and not when some later movement completes.
void flinch(Armature* creature, Flinch hit) {
    onMovementComplete(creature, [creature, hit] {
        if (creature->movement() == hit.movement) {
            hit.settle(creature);
        }
    });
    creature->play(hit.movement);
}

/// The zombie fades in this far below its place.
constexpr Vec2 kZombieRise{0, 2};

/// `phase` is "start" for a colour that comes and "end" for one that goes.
std::string seaHorseAnimation(BallType colour, const char* phase) {
    // Must keep the order of colourIndex().
    constexpr std::array<const char*, kColourCount> kNames{"blue", "green", "red", "yellow", "purple"};
    return std::string(kNames.at(colourIndex(colour))) + "_haima_" + phase;
}

} // namespace

// Life stops at 0. Only the hit that leaves kBlackHoleLives - 1 changes the look, and only for a
// black hole.
void Bubble::swim_hurt() {
    m_life = std::max(m_life - 1, 0);
    if (m_life == kBlackHoleLives - 1) {
        Blacl_hole_hurt();
    }
}

void Bubble::Blacl_hole_hurt() {
    if (m_type == BallType::BlackHole) {
        removeDecoration(decoration::kBlackHole);
        // Worn under the same name as the old armature, so later lookups find this one.
        wear("heidong", decoration::kBlackHole, 0)->setScale(1.2f);
    }
}

void Bubble::Three_eye_action() {
    static constexpr std::array<Flinch, 3> kStages{{
        {"diyiqiu_shouji", animationEvent_three_one},
        {"dierqiu_shouji", animationEvent_three_two},
        {"disanqiu_shouji", animationEvent_three_three},
    }};
    Armature* monster = armatureNamed(decoration::kThreeEyes);
    // Stages count from 1 and the table from 0: stage 3 uses entry 2, and stage 0 or 4 does
    // nothing.
    if (monster && m_hit_stage >= 1 && m_hit_stage <= std::ssize(kStages)) {
        flinch(monster, kStages.at(m_hit_stage - 1));
    }
}

Armature* Bubble::bat() const {
    return armatureNamed(decoration::kBat);
}

void Bubble::hit_by_fire() {
    if (m_attr == BallAttribute::Bat && bat()) {
        flinch(bat(), {"shouji", animationEvent_bianfu_hitend});
    }
}

// Old actions are cleared before the new look is built. The zombie is stopped and transparent at
// first, 2 below the centre; after the 0.7 s fade, the callback centres it and starts its
// movement.
void Bubble::change_to_Zombie() {
    setRotation(0);
    makePlain();
    Clear_all_action();
    stopAllActions();
    m_type = BallType::Zombie;
    fitToCell(1);

    Armature* zombie = wear("binduqiu", decoration::kZombie, "daiji");
    zombie->setPosition(zombie->position() - kZombieRise);
    zombie->stop();
    zombie->setOpacity(0);
    zombie->run(sequence(fadeIn(0.7f), call([this, zombie] { Deley_change_to_Zombie(zombie); })));
}

void Bubble::Deley_change_to_Zombie(Armature* zombie) {
    showPictureOfType();
    zombie->setPosition(contentSize().centre());
    zombie->play("daiji");
}

// Takes its own copy of the colours because it shuffles them. The first one that differs from the
// present colour wins: a red bubble offered red and blue turns blue. If none differs, nothing
// changes.
void Bubble::StepDiscolor(std::vector<BallType> colours) {
    if (m_attr != BallAttribute::SeaHorse) {
        return;
    }
    shuffle(colours);
    const auto other = std::ranges::find_if(colours, [this](BallType colour) { return colour != m_type; });
    if (other != colours.end()) {
        // m_type already holds the new colour when the old one is passed on for its farewell
        // animation.
        DiscolorShouji(std::exchange(m_type, *other));
    }
}

// The order matters: playOnOverlay() stops the overlay's actions, so a wait scheduled before it
// would be cancelled.
void Bubble::DiscolorShouji(BallType oldColour) {
    if (isColour(oldColour)) {
        playOnOverlay(seaHorseAnimation(oldColour, "end"));
        shouji_to_bians();
    }
}

void Bubble::shouji_to_bians() {
    m_overlay->run(sequence(delay(0.5f), call([this] { DiscolorByType(); })));
}

// The attribute is checked again because it may have changed during the half-second wait.
void Bubble::DiscolorByType() {
    if (m_attr != BallAttribute::SeaHorse) {
        m_overlay->setVisible(false);
    } else if (isColour(m_type)) {
        playOnOverlay(seaHorseAnimation(m_type, "start"));
    }
}

void Bubble::playOnOverlay(const std::string& animation) {
    m_overlay->setVisible(true);
    change_type(m_type);
    m_overlay->stopAllActions();
    m_overlay->run(animate(FrameAnimations::get().find(animation)));
}

void Bubble::magic_light() {
    if (!m_magic_lit) {
        Sprite* light = wearPicture("game_BallEnergy.png", decoration::kTargetLight, decoration::kFigureZ);
        // Undoes the bubble's scale so the light keeps its own size: at 0.8 the light gets 1.25.
        // The bubble's scale must not be 0.
        light->setScale(1 / scaleX(), 1 / scaleY());
        light->run(forever(sequence(fadeIn(0), fadeOut(0.5f))));
    }
}

void Bubble::clear_magic_light() {
    m_magic_lit = false;
    removeDecoration(decoration::kTargetLight);
}

// Judged by the child, not by m_attr, so it turns false as soon as the cloud is removed.
bool Bubble::isClouded() const {
    return childNamed(decoration::kCloud) != nullptr;
}

void Bubble::remove_cloud() {
    if (isClouded()) {
        removeDecoration(decoration::kCloud);
        // Named so that ball_dropdown() can take the flash off a falling ball.
        addFlash(this, contentSize().centre())->setName(std::string(decoration::kCloudFlash));
    }
}

} // namespace hexpot
