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

inline void fireAndLand(LevelDriver& game, BallType type, float angle) {
    game.loadLauncher(type);
    game.fireAndLand(angle);
}

inline void waitForArmature(LevelDriver& game, const std::string& name) {
    const auto isWanted = [&name](const Armature* armature) { return armature->data().name == name; };
    game.waitFor(
        name, [&] { return std::ranges::any_of(game.findAll<Armature>(), isWanted); }, kLongestShowSeconds);
}

} // namespace hexpot
