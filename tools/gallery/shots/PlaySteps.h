#pragma once

#include <string>

#include "Shot.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureData.h"

// What the pictures of play have in common.
namespace hexpot {

/// Level 20 has no tip and keeps its colours where the picture puts them.
inline void playBoard(LevelDriver& game, const std::string& rules, const std::string& board) {
    game.startLevel("level 20: colours 5, stars 20000 40000 60000, " + rules + "\n" + board);
    game.settle();
}

/// Returns in the frame in which the flight ends.
inline void fireAndLand(LevelDriver& game, BallType type, float angle) {
    game.loadLauncher(type);
    game.fire(angle);
    const RefPtr<Bubble> ball = game.layer().queue().front();
    game.waitFor("the flight to end", [&] { return !contains(game.layer().queue(), ball); });
}

inline void waitForArmature(LevelDriver& game, const std::string& name) {
    constexpr float kLongestWait = 60;
    const auto isWanted = [&name](const Armature* armature) { return armature->data().name == name; };
    game.waitFor(
        name, [&] { return std::ranges::any_of(game.findAll<Armature>(), isWanted); }, kLongestWait);
}

} // namespace hexpot
