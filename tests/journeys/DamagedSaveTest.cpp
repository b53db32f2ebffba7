#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

#include "data/BubbleDataMgr.h"
#include "data/USERDATACenter.h"
#include "driver/game/GameDriver.h"
#include "engine/Engine.h"
#include "engine/storage/Store.h"
#include "engine/ui/Image.h"
#include "services/SaveNotice.h"
#include "support/SaveFiles.h"

namespace hexpot {
namespace {

using testing::HasSubstr;

constexpr int kSavedGold = 4321;

/// Taps whichever buttons can be reached, wherever they lead.
void tapAbout(GameDriver& driver) {
    constexpr int kTaps = 80;
    std::minstd_rand random;
    for (int tap = 0; tap < kTaps; ++tap) {
        std::vector<Button*> buttons = driver.findAll<Button>();
        std::ranges::shuffle(buttons, random);
        for (Button* button : buttons) {
            if (driver.tryTap(button)) {
                break;
            }
        }
        driver.wait(0.5f);
    }
}

class DamagedSaveTest : public testing::Test {
protected:
    DamagedSaveTest() { Store(folder.path()).setInt("INT_INT_GOLD_NUM", kSavedGold); }

    void fillEveryKeyWith(const std::string& value) const {
        Store store(folder.path());
        for (int slot = 0; slot <= static_cast<int>(BUBBLE_SAVE_ID::ReviveItems); ++slot) {
            store.setString(BubbleSaveMap::getSaveKey(static_cast<BUBBLE_SAVE_ID>(slot)), value);
        }
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            store.setString("SCORE" + std::to_string(level), value);
            store.setString("STAR" + std::to_string(level), value);
        }
        store.setString("user_data_game_count", value);
        store.setString("user_data_video_type", value);
    }

    /// Goes from the title to the map, stays while its clocks run, and returns the gold that the player has there.
    int visitTheMap(const std::function<void(GameDriver&)>& whileThere = {}) const {
        GameDriver driver(StartAt::Title, {.saveFolder = folder.path()});
        driver.tap("Button_start");
        driver.wait(5);
        driver.closeVideo();
        const int gold = playerData().getGold();
        if (whileThere) {
            whileThere(driver);
        }
        EXPECT_THAT(driver.takeBadContent(), testing::IsEmpty());
        return gold;
    }

    TempFolder folder;
    const std::string save = folder / "save.db";
};

TEST_F(DamagedSaveTest, ATruncatedOrGarbageFileIsKeptAndTheGameStartsAfresh) {
    const std::string sound = contentsOf(save);
    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), std::string(sound.rbegin(), sound.rend())}) {
        folder.write("save.db", damaged);
        EXPECT_EQ(visitTheMap(), 1000);
        EXPECT_TRUE(contentsOf(save + ".damaged") == damaged);
        std::filesystem::remove(save + ".damaged");
    }
}

TEST_F(DamagedSaveTest, AReadOnlySaveIsRefusedAndLeftAsItWas) {
    const std::string before = contentsOf(save);
    const ReadOnly readOnly(folder.path());
    EXPECT_THROW(GameDriver(StartAt::Title, {.saveFolder = folder.path()}), std::runtime_error);
    EXPECT_TRUE(contentsOf(save) == before);
}

// A pipe or a device in the place of a file, which would swallow every write; and a save kept on another disk through
// a link, started while that disk is not there: a new game begun then would be written over the player's own once the
// disk came back.
TEST_F(DamagedSaveTest, ASaveThatIsNotAPlainFileOrLinksToNothingIsRefusedAtTheStartAndLeftAsItWas) {
    const auto refusal = [this] {
        try {
            const GameDriver game(StartAt::Title, {.saveFolder = folder.path()});
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("none");
    };
    const std::pair<const char*, std::function<void(const std::string&)>> places[] = {
        {"save.db-wal", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"save.db-shm", [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
    };
    for (const auto& [name, make] : places) {
        SCOPED_TRACE(name);
        make(folder / name);
        EXPECT_THAT(refusal(), HasSubstr(folder / name + ": it is not a plain file"));
        std::filesystem::remove(folder / name);
    }

    const TempFolder disk;
    std::filesystem::rename(save, disk / "save.db");
    std::filesystem::create_symlink(disk / "save.db", save);
    const std::string unplugged = disk.path() + ".unplugged";
    std::filesystem::rename(disk.path(), unplugged);
    EXPECT_THAT(refusal(), HasSubstr(save + ": it links to " + disk / "save.db" + ", which is not there"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "nothing was made";
    std::filesystem::rename(unplugged, disk.path());
    EXPECT_EQ(visitTheMap(), kSavedGold);
}

// A player well into the game, whose save of some 170 keys has lost its last byte or its last page, or has 64 bytes
// flipped among the rows of one page.
TEST_F(DamagedSaveTest, ASlightlyDamagedSaveIsCarriedOverWithItsLevelAndGold) {
    constexpr int kGold = 5000;
    constexpr int kReached = 12;
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kSector = 512;
    {
        Store store(folder.path());
        for (int level = kFirstLevel; level <= kLastLevel / 2; ++level) {
            store.setInt("SCORE" + std::to_string(level), level < kReached ? 1000 * level : 0);
            store.setInt("STAR" + std::to_string(level), level < kReached ? 3 : 0);
        }
        store.setInt("INT_INT_GOLD_NUM", kGold);
        store.setInt("INT_INT_UNLOCK_NUM", kReached);
        store.setInt("INT_INT_SHOW_LEVEL", kReached);
    }
    const std::string sound = contentsOf(save);
    ASSERT_GE(sound.size(), 3 * kPage);
    std::string flipped = sound;
    for (std::size_t byte = 2 * kPage - 2500; byte < 2 * kPage - 2436; ++byte) {
        flipped[byte] = static_cast<char>(~flipped[byte]);
    }
    // A bad first sector takes the header and the list of tables with it.
    const std::string firstSectorLost = std::string(kSector, '\x5a') + sound.substr(kSector);
    for (const std::string& damaged :
         {sound.substr(0, sound.size() - 1), flipped, sound.substr(0, sound.size() - kPage), firstSectorLost}) {
        folder.write("save.db", damaged);
        std::string notice;
        EXPECT_EQ(visitTheMap([&](GameDriver&) { notice = dynamic_cast<SaveNotice&>(*Engine::get().notice()).text(); }),
                  kGold);
        EXPECT_THAT(notice, HasSubstr("Your save was damaged, and has been mended"));
        EXPECT_TRUE(contentsOf(save + ".damaged") == damaged);
        std::filesystem::remove(save + ".damaged");

        GameDriver again(StartAt::EmptyScene, {.saveFolder = folder.path()});
        EXPECT_EQ(playerData().getLvLock(), kReached);
        EXPECT_EQ(playerData().getGold(), kGold);
        EXPECT_FALSE(Store::get().rescue()) << "the new file is sound";
    }
}

// A save of every level that has lost its last pages, one more each time: whatever the rescue finds, the player is
// told that all was rescued only when all was.
TEST_F(DamagedSaveTest, ASaveThatLostItsLastPagesSaysThatAllIsRescuedOnlyWhenItIs) {
    constexpr std::size_t kPage = 4096;
    const auto keyOf = [](const char* kind, int level) { return kind + std::to_string(level); };
    {
        Store store(folder.path());
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            store.setInt(keyOf("SCORE", level), 1000 * level);
            store.setInt(keyOf("STAR", level), 1 + level % 3);
        }
    }
    const std::string sound = contentsOf(save);
    for (std::size_t pages = 1; (pages + 2) * kPage <= sound.size(); ++pages) {
        SCOPED_TRACE(std::to_string(pages) + " pages lost");
        folder.write("save.db", sound.substr(0, sound.size() - pages * kPage));
        std::string notice;
        visitTheMap([&](GameDriver&) { notice = dynamic_cast<SaveNotice&>(*Engine::get().notice()).text(); });
        const Store rescued(folder.path());
        int lost = rescued.getInt("INT_INT_GOLD_NUM", -1) == kSavedGold ? 0 : 1;
        for (int level = kFirstLevel; level <= kLastLevel; ++level) {
            lost += rescued.getInt(keyOf("SCORE", level), -1) == 1000 * level ? 0 : 1;
            lost += rescued.getInt(keyOf("STAR", level), -1) == 1 + level % 3 ? 0 : 1;
        }
        const bool saysAll = notice.find("All your progress was rescued") != std::string::npos;
        EXPECT_FALSE(saysAll && lost > 0) << lost << " values lost, and the player is told:\n" << notice;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
            if (file.path().filename().string().starts_with("save.db.damaged")) {
                std::filesystem::remove(file);
            }
        }
    }
}

// The store reads a text as the number that it spells, so texts reach the slots of every type.
TEST_F(DamagedSaveTest, AbsurdValuesOverflowNothing) {
    for (const char* value : {"2147483647", "-2147483648", "9223372036854775807", "3e38", "nan", "-inf", "many"}) {
        SCOPED_TRACE(value);
        fillEveryKeyWith(value);
        visitTheMap([](GameDriver& driver) {
            for (const ItemTag item : kItemTags) {
                USERDATACenter::setVideoType(videoTypeFor(item));
                driver.closeVideo();
                EXPECT_GT(playerData().getItemNumByTag(item), 0);
            }
            EXPECT_LT(playerData().getItemTime(), 100'000);
            tapAbout(driver);
            EXPECT_GE(playerData().getGold(), 0);
        });
    }
}

} // namespace
} // namespace hexpot
