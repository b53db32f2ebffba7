/*
 * Checks how the player data uses the store beneath it: keys, defaults, ranges, and the moment at
 * which a value is written. Many tests write on one side and read on the other, through Store by
 * key and through BubbleDataMgr by getter, so a renamed key fails even where both of the manager's
 * own methods agree. Restarting the driver stands for quitting and starting again, while the last
 * test kills a real process. Renaming a key would lose what players have saved under it.
 */
#include <csignal>

#include "engine/core/Clock.h"
#include "engine/storage/Store.h"
#include "support/GameTest.h"

namespace hexpot {
namespace {

using namespace std::chrono_literals;
using PlayerDataTest = GameTest;

/// A saved number: its key, how it is read, what it is on a fresh save, and the range it is held in.
struct SavedNumber {
    const char* key;
    // This type also picks the overload: the setFireBallNumber in the table is the one that takes
    // nothing and returns the stock.
    int (BubbleDataMgr::*read)() const;
    int fresh;
    // Rows that give no range are plain counts, held between 0 and kMostCount.
    int least = 0;
    int most = BubbleDataMgr::kMostCount;
};

constexpr SavedNumber kSavedNumbers[] = {
    {"INT_INT_HEART_NUM", &BubbleDataMgr::getLife, 10, 0, 10},
    {"INT_INT_GOLD_NUM", &BubbleDataMgr::getGold, 1000},
    {"INT_INT_UNLOCK_NUM", &BubbleDataMgr::getLvLock, 1, 1, 200},
    {"INT_INT_SHOW_LEVEL", &BubbleDataMgr::getShowMapLv, 1, 1, 200},
    {"INT_INT_DAILYREWARD_INDEX", &BubbleDataMgr::getDailyDay, 1, 1, 7},
    {"INT_INT_DAILYREWARD_STATE", &BubbleDataMgr::GetRailyRewardState, 0, 0, 2},
    {"INT_INT_ITEM", &BubbleDataMgr::GetRewardItem, -1, -1, 5},
    {"INT_INT_ITEM_RAINBOWBALL_NUM", &BubbleDataMgr::getRainBowBallNumber, 1},
    {"INT_INT_ITEM_FIREBALL_NUM", &BubbleDataMgr::setFireBallNumber, 1},
    {"INT_INT_ITEM_MAGICBALL_NUM", &BubbleDataMgr::getMagicBallNumber, 1},
    {"INT_INT_ITEM_TENBALL_NUM", &BubbleDataMgr::getTenBallNumber, 0},
    {"INT_INT_ITEM_LAVA_NUM", &BubbleDataMgr::getLavaNum, 0},
    {"INT_INT_ITEM_SPRITE_NUM", &BubbleDataMgr::getSpriteNumber, 0},
    {"INT_INT_RED_BUBBLE_NUM", &BubbleDataMgr::getRedNumber, 0},
    {"INT_INT_YELLOW_BUBBLE_NUM", &BubbleDataMgr::getYellowNumber, 0},
    {"INT_INT_BLUE_BUBBLE_NUM", &BubbleDataMgr::getBlueNumber, 0},
    {"INT_ITEM_REDMAGIC_NUM", &BubbleDataMgr::getMagic1, 1},
    {"INT_ITEM_YELLOWMAGIC_NUM", &BubbleDataMgr::getMagic2, 0},
    {"INT_ITEM_BLUEMAGIC_NUM", &BubbleDataMgr::getMagic3, 0},
    {"INT_ITEM_MAGIC", &BubbleDataMgr::getItemMagic, -1, -1, 2},
    {"INT_ITEM_MAGIC_STATE", &BubbleDataMgr::getMagicState, 0, 0, 2},
};

TEST_F(PlayerDataTest, EachNumberHasItsKeyItsDefaultAndItsRange) {
    for (const SavedNumber& number : kSavedNumbers) {
        SCOPED_TRACE(number.key);
        // The default has to be read first, since the loop below stores a value under the key.
        EXPECT_EQ((playerData().*number.read)(), number.fresh);
        // The value 2 lies within every range in the table and comes back unchanged. The extremes
        // come back as the nearest limit: for lives, INT_MIN reads as 0 and INT_MAX as 10.
        for (const auto& [stored, read] : {std::pair{2, 2}, {INT_MIN, number.least}, {INT_MAX, number.most}}) {
            Store::get().setInt(number.key, stored);
            EXPECT_EQ((playerData().*number.read)(), read);
        }
    }
}

TEST_F(PlayerDataTest, EachUnlockFlagHasItsKey) {
    const std::pair<const char*, bool (BubbleDataMgr::*)() const> flags[] = {
        {"BOOL_IS_ITEM_POTION_CAN", &BubbleDataMgr::isLockMagic},
        {"BOOL_BOOL_ADD_BALL", &BubbleDataMgr::isLockAdd},
        {"BOOL_BOOL_LAVAL_BALL", &BubbleDataMgr::isLockLava},
        {"BOOL_BOOL_SPRITE_BALL", &BubbleDataMgr::isLockSprite},
        {"BOOL_BOOL_WIN_FIRE_BALL", &BubbleDataMgr::isWinLockFire},
        {"BOOL_BOOL_WIN_MAGIC_BALL", &BubbleDataMgr::isWinLockMagic},
        {"BOOL_BOOL_WIN_RAIN_BALL", &BubbleDataMgr::isWinLockRain},
    };
    for (const auto& [key, read] : flags) {
        // Checked before its own key is set but after the earlier ones, so a getter that reads
        // another flag's key is found out.
        EXPECT_FALSE((playerData().*read)()) << key;
        Store::get().setBool(key, true);
        EXPECT_TRUE((playerData().*read)()) << key;
    }
}

TEST_F(PlayerDataTest, LivesOutsideTheRangeAreNotStored) {
    // The pairs build on each other: after 3 is stored, 11 and -1 are refused and leave the 3. The
    // limits 0 and 10 are accepted.
    for (const auto& [set, expected] : {std::pair{3, 3}, {11, 3}, {-1, 3}, {0, 0}, {10, 10}}) {
        playerData().setLife(set);
        EXPECT_EQ(Store::get().getInt("INT_INT_HEART_NUM", -5), expected);
    }
}

TEST_F(PlayerDataTest, TimeStampsOutlastTheYear2038) {
    // A signed 32-bit count of seconds ends at 2,147,483,647, in 2038, so this time needs a wider
    // type all the way to the store and back.
    Clock::get().set(5'000'000'000s);
    driver.restart();
    playerData().setLastTime(BubbleDataMgr::getCurrentTime());
    // Now the stamp has to come from the save and not from memory.
    driver.restart();
    EXPECT_EQ(Store::get().getString("LONG_LONG_EXIT_TIME"), "5000000000");
    EXPECT_EQ(playerData().getLastLifeTime(), 5'000'000'000);

    // Text that is not a number reads as 0.
    Store::get().setString("LONG_LONG_EXIT_TIME", "soon");
    EXPECT_EQ(playerData().getLastLifeTime(), 0);
}

TEST_F(PlayerDataTest, UnlockingStartsGateWaitsOpensPotionsAndEndsAtTheLastLevel) {
    std::vector<int> waitsStartedAt;
    for (int level = 2; level <= kLastLevel; ++level) {
        // Each level gets a time of its own. A lock time equal to the present one can then have
        // been set only by the call just made.
        Clock::get().advance(1min);
        playerData().lvUnlock();
        ASSERT_EQ(playerData().getLvLock(), level);
        ASSERT_EQ(playerData().isLockMagic(), level >= 35);
        if (playerData().getLockTime() == BubbleDataMgr::getCurrentTime()) {
            waitsStartedAt.push_back(level);
        }
    }
    EXPECT_EQ(waitsStartedAt, (std::vector{13, 39, 61, 79, 100, 113, 134, 152, 172, 186}));
    // One more unlocking at the last level must not count past it.
    playerData().lvUnlock();
    EXPECT_EQ(Store::get().getInt("INT_INT_UNLOCK_NUM", 0), kLastLevel);
}

TEST_F(PlayerDataTest, QuittingSavesWhatWasInMemoryAndForgetsTheValuesOfTheRun) {
    playerData().setLockShowFlag(5);
    // Flag 31 is the top bit of a 32-bit number, which makes a signed one negative.
    playerData().setDailyRewardFlag(31);
    playerData().setOnLineFlag(2);
    playerData().setOnLineFlag(3);
    playerData().clearOnLineFlag(3);
    // Flag 4 was never set, so clearing it must change nothing, where toggling the bit would set
    // it. Of flags 2 and 3 only 2 is left, stored as 1 << 2 = 4.
    playerData().clearOnLineFlag(4);
    playerData().setItemTime(42);
    playerData().setCurrentLv(7);
    // The flags are still in memory only. The restart below is what writes them.
    EXPECT_EQ(Store::get().getInt("INT_INT_SHOW_FLAG_NUM", 0), 0);

    driver.restart();
    EXPECT_TRUE(playerData().getLockShowFlag(5));
    EXPECT_TRUE(playerData().getDailyRewardFlag(31));
    EXPECT_EQ(Store::get().getInt("INT_INT_ONLINE_FLAG_NUM", 0), 1 << 2);
    EXPECT_EQ(playerData().getItemTime(), 42);
    EXPECT_EQ(playerData().getCurrentLv(), 0);
}

TEST(SaveTest, WhatWasWrittenSurvivesBeingKilledStraightAfterwards) {
    const TempFolder save;
    const DriverOptions options{.saveFolder = save.path()};
    const auto writeAndDie = [&](auto write) {
        const GameDriver game(StartAt::EmptyScene, options);
        write(playerData());
        // SIGKILL cannot be caught, so no destructor or shut-down code runs, and only what the
        // setter has already written can survive.
        std::raise(SIGKILL);
    };
    const testing::KilledBySignal killed(SIGKILL);
    // EXPECT_EXIT runs its statement in a child process, so the test itself lives on. The three
    // children use the same folder one after another, and each must leave a save that the next can
    // open.
    EXPECT_EXIT(writeAndDie([](BubbleDataMgr& player) { player.setGold(4321); }), killed, "");
    EXPECT_EXIT(writeAndDie([](BubbleDataMgr& player) { player.setLvStar(12, 3); }), killed, "");
    EXPECT_EXIT(writeAndDie([](BubbleDataMgr& player) { player.setLockFlag(4); }), killed, "");

    const GameDriver game(StartAt::EmptyScene, options);
    EXPECT_EQ(playerData().getGold(), 4321);
    EXPECT_EQ(Store::get().getInt("STAR12", 0), 3);
    EXPECT_TRUE(playerData().getLockFlag(4));
}

} // namespace
} // namespace hexpot
