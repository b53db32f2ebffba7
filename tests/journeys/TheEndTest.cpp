#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/Engine.h"
#include "engine/storage/Store.h"
#include "screens/shop/MagicSchool.h"

namespace hexpot {
namespace {

using engine::Store;

struct Moment {
    const char* name;
    /// Plays up to the moment of the end, on a fresh save.
    std::function<void(LevelDriver&)> play;
    /// What the screen up at the end settles as it is left.
    const char* key;
    int saved;
};

// The game that is closed or signalled ends by `Engine::finish`, which frees nothing: the screens that are up are
// left all the same, and what they settle as they are left is saved with the rest.
TEST(TheEndTest, WhatTheScreenUpSettlesAsItIsLeftIsSavedWhenTheGameEndsThere) {
    const std::vector<Moment> moments{
        {"boosters bought in the level's dialog",
         [](LevelDriver& driver) {
             constexpr int kLevel = 30;
             standAt(kLevel);
             giveBoosters(0, 0, 0);
             playerData().setGold(5000);
             visitMap(driver);
             openLevel(driver, kLevel);
             driver.tap("add_ball");
             driver.tap("magic_ball");
             ASSERT_EQ(playerData().getGold(), 0);
         },
         "INT_INT_GOLD_NUM", 5000},
        {"the workshop's introduction",
         [](LevelDriver& driver) {
             winUpTo(kPotionUnlockLevel);
             playerData().setCurrentLv(kPotionUnlockLevel);
             playerData().setShowStart(true);
             visitMap(driver);
             driver.waitToSee<MagicSchool>("the workshop");
         },
         "BOOL_BOOL_IS_SHOW_MAGIC", 1},
    };
    for (const Moment& moment : moments) {
        const TempFolder save;
        {
            LevelDriver driver(StartAt::EmptyScene, {.saveFolder = save.path()});
            moment.play(driver);
            engine::Engine::get().finish();
        }
        EXPECT_FALSE(std::filesystem::exists(save / "save.db-wal")) << moment.name << ": not closed in order";
        EXPECT_EQ(Store(save.path()).getInt(moment.key, -1), moment.saved) << moment.name;
    }
}

} // namespace
} // namespace hexpot
