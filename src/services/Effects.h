#pragma once

#include <functional>
#include <string>
#include <variant>

#include "data/Prelude.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Sprite.h"

// Putting armatures on screen. The armature NAME lives in the file "NAME/NAME.ExportJson".
namespace hexpot {

/// A movement, by its index or its name.
using MovementId = std::variant<int, std::string>;

/// Loads the armature's file if need be. The armature stands still and has no parent.
Armature* createArmature(const std::string& name);

/// Adds an armature that plays the movement and stays: a figure, or an effect that loops.
Armature* addArmature(Node* parent, const std::string& name, const MovementId& movement, Vec2 position, int z = 0);

/// An armature whose file is not named after it.
struct ArmatureFile {
    std::string name;
    std::string file;
};
Armature* addArmature(Node* parent, const ArmatureFile& source, const MovementId& movement, Vec2 position, int z = 0);

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int z = 0);

/// Turns a node clockwise for ever.
void spin(Node* node, float secondsPerTurn);

/// Adds an armature that plays the movement once and removes itself, looping or not.
Armature* playEffect(Node* parent, const std::string& name, const MovementId& movement, Vec2 position, int z = 0);

/// Plays the movement, then removes the armature. One from a pool may still have the handler of its last use.
void playOnce(Armature* armature, const MovementId& movement);

/// Plays one movement, and another once that has ended. It replaces the armature's handler.
void playThen(Armature* armature, const MovementId& first, const MovementId& next);

/// Adds a sprite that shows a frame animation once and removes itself `seconds` after it began.
Sprite* playFrames(Node* parent, const std::string& animation, float seconds, Vec2 position, int z = 0);

/// Has a playing armature remove itself at the next event that it reports.
void removeAtNextEvent(Armature* armature);

/// Calls back whenever a movement that does not loop has ended. It replaces the armature's handler.
void onMovementComplete(Armature* armature, std::function<void()> callback);

} // namespace hexpot
