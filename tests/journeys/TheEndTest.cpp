#include <gmock/gmock.h>

#include <filesystem>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/Engine.h"
#include "engine/storage/Store.h"

namespace hexpot {
namespace {

using engine::Store;

constexpr int kLevel = 30;

// The game that is closed or signalled ends by `Engine::finish`, which frees nothing: the screens that are up are
// left all the same, and what they settle as they are left is saved with the rest.
TEST(TheEndTest, GoldPaidForBoostersInTheLevelsDialogComesBackWhenTheGameEndsThere) {
    const TempFolder save;
    {
        LevelDriver driver(StartAt::EmptyScene, {.saveFolder = save.path()});
        standAt(kLevel);
        giveBoosters(0, 0, 0);
        playerData().setGold(5000);
        visitMap(driver);
        openLevel(driver, kLevel);
        driver.tap("add_ball");
        driver.tap("magic_ball");
        ASSERT_EQ(playerData().getGold(), 0);

        engine::Engine::get().finish();
    }
    EXPECT_FALSE(std::filesystem::exists(save / "save.db-wal")) << "the save was not closed in order";
    EXPECT_EQ(Store(save.path()).getInt("INT_INT_GOLD_NUM", -1), 5000);
}

} // namespace
} // namespace hexpot
