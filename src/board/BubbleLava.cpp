/*
 * Turns a bubble into lava. Change_to_Lave_fireshoot() does it at once, while Deley_change_type()
 * waits, then plays a melting armature whose handler, chang_to_lava(), puts the molten picture in
 * place.
 */
#include "board/Bubble.h"
#include "board/Decorations.h"
#include "engine/actions/Actions.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr const char* kLavaArmature = "Ball_HBQ";
constexpr const char* kMoltenPicture = "RYQ_1.png";
constexpr int kMelting = 1;

} // namespace

void Bubble::Cheng_lave_to_First() {
    setPicture(Enter_type_Back_Str(BallType::Lava));
}

// Without stopActions, the bubble's own actions carry on through the change.
void Bubble::Change_to_Lave_fireshoot(bool stopActions) {
    setRotation(0);
    m_overlay->setVisible(false);
    Clear_all_action();
    if (stopActions) {
        stopAllActions();
    }
    m_type = BallType::Lava;
    setPicture(kMoltenPicture);
    standOnBottomEdge(wear(kLavaArmature, decoration::kLava, "daiji"));
    fitToCell(0);
}

// Life, type and attribute change at once and only the look waits. The old actions are stopped
// before the new sequence is run, or it would be cancelled too.
void Bubble::Deley_change_type(BallType type, float seconds) {
    m_life = 0;
    m_type = type;
    m_attr = BallAttribute::Plain;
    Clear_all_action();
    stopAllActions();
    run(sequence(delay(seconds), call([this] {
                     playSound(SoundTag::Ice);
                     Change_to_Lave();
                 })));
}

void Bubble::Change_to_Lave() {
    setScale(1);
    // The handler does not look at the kind of event, so the first one reported ends the melting.
    wear(kLavaArmature, decoration::kLava, kMelting)
        ->setMovementHandler([this](Armature& melting, MovementEvent, const std::string&) { chang_to_lava(melting); });
}

void Bubble::chang_to_lava(Armature& melting) {
    melting.removeFromParent();
    setScale(1);
    setPicture(kMoltenPicture);
    // A cell that was a sea-horse would otherwise go on showing it over the lava.
    m_overlay->setVisible(false);
}

} // namespace hexpot
