#pragma once

#include <functional>

#include "data/GameTypes.h"
#include "engine/scene/Layer.h"

namespace hexpot {

/// A level, and what the player takes into it.
struct LevelStart {
    int level = kFirstLevel;
    PotionNumber potion = PotionNumber::None;
    bool addTen = false;
    bool lava = false;
    bool sprite = false;

    bool operator==(const LevelStart&) const = default;
};

/// Takes the player from one screen to another, so that the screens need not know each other.
class SceneFlow {
public:
    struct Routes {
        std::function<Scene*()> title;
        std::function<Scene*()> map;
        std::function<Scene*(const LevelStart&)> level;
    };

    /// The application does this at launch.
    static void connect(Routes routes);

    // The new scene is built at once and takes over at the end of the frame.
    static void showTitle();
    static void showMap();
    /// The level's file must have been read into the player data. If it is unplayable, the present screen stays.
    static void showLevel(const LevelStart& start);
};

} // namespace hexpot
