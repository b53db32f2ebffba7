/*
 * Puts armatures and frame animations on screen and decides how they leave it. The armature
 * functions load the file, attach the armature and start it through playAfresh. That clears the
 * armature's one movement handler, so a removal or a follow-up has to be set after the movement
 * has started, as playEffect, playOnce and playThen do.
 */
#include "services/Effects.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Picture.h"

namespace hexpot {
namespace {

void playAfresh(Armature* armature, const MovementId& movement) {
    // The handler of an earlier use must not answer to the new movement.
    armature->setMovementHandler({});
    // Picks play by index or play by name, whichever the variant holds.
    std::visit([armature](const auto& id) { armature->play(id); }, movement);
}

// Looks at neither the event nor the movement, so the end of a loop's first round removes the
// armature too.
void Armature_remove_self(Armature& armature, MovementEvent /*event*/, const std::string& /*movement*/) {
    armature.removeFromParent();
}

ArmatureFile usualFileOf(const std::string& name) {
    return {name, name + "/" + name + ".ExportJson"};
}

Armature* loadArmature(const ArmatureFile& source) {
    Armatures::get().load(source.file);
    return Armature::create(source.name);
}

} // namespace

Armature* createArmature(const std::string& name) {
    return loadArmature(usualFileOf(name));
}

Armature* addArmature(Node* parent, const std::string& name, const MovementId& movement, Vec2 position, int z) {
    return addArmature(parent, usualFileOf(name), movement, position, z);
}

Armature* addArmature(Node* parent, const ArmatureFile& source, const MovementId& movement, Vec2 position, int z) {
    Armature* armature = loadArmature(source);
    armature->setPosition(position);
    parent->addChild(armature, z);
    playAfresh(armature, movement);
    return armature;
}

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int z) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

void spin(Node* node, float secondsPerTurn) {
    node->run(forever(rotateBy(secondsPerTurn, 360)));
}

Armature* playEffect(Node* parent, const std::string& name, const MovementId& movement, Vec2 position, int z) {
    Armature* effect = addArmature(parent, name, movement, position, z);
    removeAtNextEvent(effect);
    return effect;
}

void playOnce(Armature* armature, const MovementId& movement) {
    playAfresh(armature, movement);
    removeAtNextEvent(armature);
}

void playThen(Armature* armature, const MovementId& first, const MovementId& next) {
    playAfresh(armature, first);
    onMovementComplete(armature, [armature, next] { playAfresh(armature, next); });
}

Sprite* playFrames(Node* parent, const std::string& animation, float seconds, Vec2 position, int z) {
    const FrameAnimation& frames = FrameAnimations::get().find(animation);
    Sprite* sprite = Sprite::create();
    if (!frames.frames.empty()) {
        // Gives the sprite something to show before the animation takes its first step; an empty
        // animation leaves it blank.
        sprite->setPicture(frames.frames.front());
    }
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    sprite->run(animate(frames));
    // Runs beside the animation and goes by seconds alone, so a time shorter than the frames cuts
    // them off.
    sprite->run(sequence(delay(seconds), detach()));
    return sprite;
}

void removeAtNextEvent(Armature* armature) {
    armature->setMovementHandler(Armature_remove_self);
}

void onMovementComplete(Armature* armature, std::function<void()> callback) {
    armature->setMovementHandler([callback = std::move(callback)](Armature&, MovementEvent event, const std::string&) {
        // The end of a round in a loop is another event and does not call back.
        if (event == MovementEvent::Complete) {
            callback();
        }
    });
}

} // namespace hexpot
