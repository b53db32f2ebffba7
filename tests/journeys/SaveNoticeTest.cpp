#include <gmock/gmock.h>
#include <sqlite3.h>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/Engine.h"
#include "engine/scene/DrawList.h"
#include "services/SaveNotice.h"
#include "support/SaveFiles.h"

namespace hexpot {
namespace {

using testing::HasSubstr;

std::string notice() {
    return dynamic_cast<SaveNotice&>(*Engine::get().notice()).text();
}

int savedGold(const TempFolder& save) {
    sqlite3* connection = nullptr;
    sqlite3_open((save / "save.db").c_str(), &connection);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(connection, "SELECT value FROM kv WHERE key = 'INT_INT_GOLD_NUM'", -1, &row, nullptr);
    const int gold = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
    sqlite3_finalize(row);
    sqlite3_close(connection);
    return gold;
}

TEST(SaveNoticeTest, ASaveThatFailsIsToldOfOnEveryScreenUntilItWorksAgain) {
    const TempFolder save;
    LevelDriver driver(StartAt::Title, {.saveFolder = save.path()});
    EXPECT_EQ(notice(), "");
    std::optional<FullDisk> full(std::in_place);
    driver.tap("Button_start");
    driver.wait(1);
    driver.closeVideo();
    playerData().setGold(1234);
    driver.wait(1);
    EXPECT_THAT(notice(), HasSubstr("Your progress cannot be saved just now"));
    openLevel(driver, kFirstLevel);
    driver.tap("star_button");
    driver.waitForPlay();
    EXPECT_THAT(notice(), HasSubstr("cannot be saved"));
    EXPECT_NE(savedGold(save), 1234);

    full.reset();
    driver.wait(1.1f);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(savedGold(save), 1234);
}

} // namespace
} // namespace hexpot
