#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/Engine.h"
#include "engine/storage/Store.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/StartDialog.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/shop/BuyJinbi.h"
#include "services/SaveNotice.h"
#include "support/SaveFiles.h"

namespace hexpot {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kLevel = 20;

/// What is done to the save folder while the game runs, and how it is undone. `begin` is false where this process
/// may not do it.
struct Attack {
    const char* name;
    std::function<bool(const std::string&)> begin;
    std::function<void(const std::string&)> end;
    /// Whether the game can no longer write its save, and tells the player so, until the attack ends.
    bool stopsSaving;
};

const std::vector<Attack>& attacks() {
    static const std::vector<Attack> all{
        // The files already open may still be written, as they are on a disk that a mount shows read-only.
        {"read-only",
         [](const std::string& folder) {
             return mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                    mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
         },
         [](const std::string& folder) { umount2(folder.c_str(), 0); }, false},
        {"immutable", [](const std::string& folder) { return makeImmutable(folder, true); },
         [](const std::string& folder) { makeImmutable(folder, false); }, true},
        // The game makes it again.
        {"removed",
         [](const std::string& folder) {
             fs::remove_all(folder);
             return true;
         },
         [](const std::string&) {}, false},
    };
    return all;
}

/// A screen of the way from the title into a level, to its end, to the gold shop and into the next level, and the
/// player's touches there that lead to the next screen.
struct Stop {
    const char* screen;
    std::function<void(LevelDriver&)> goOn;
};

const std::vector<Stop>& theWay() {
    static const std::vector<Stop> stops{
        {"the title",
         [](LevelDriver& driver) {
             driver.tap("Button_start");
             driver.waitToSee<SelectLevel>("the map");
         }},
        {"the map", [](LevelDriver& driver) { openLevel(driver, kLevel); }},
        {"a level's dialog",
         [](LevelDriver& driver) {
             driver.tap("star_button");
             driver.waitForPlay();
         }},
        {"play",
         [](LevelDriver& driver) {
             driver.loadLauncher(BallType::Red);
             driver.fireAndLand(driver.angleInto(6, 1));
             driver.waitToSee<WyxGameWin>("the won popup");
             driver.wait(1);
         }},
        {"the won popup",
         [](LevelDriver& driver) {
             driver.tap("Button_start");
             driver.waitToSee<StartDialog>("the next level's dialog");
             driver.tap("close");
             driver.tap("addGold_Button");
             driver.waitToSee<BuyJinbi>("the gold shop");
             driver.wait(1);
         }},
        {"the gold shop",
         [](LevelDriver& driver) {
             driver.tap("Button_video");
             driver.closeVideo();
             driver.wait(1);
             driver.tap("Button_close");
             openLevel(driver, kLevel + 1);
             driver.tap("star_button");
             driver.waitForPlay();
         }},
    };
    return stops;
}

std::string notice() {
    return dynamic_cast<SaveNotice&>(*engine::Engine::get().notice()).text();
}

/// What playing the way changes, as the game holds it and as the save on disk has it.
void expectSavedAsHeld(const std::string& folder, const std::string& context) {
    if (!fs::exists(folder + "/save.db")) {
        ADD_FAILURE() << context << ": there is no save";
        return;
    }
    for (const std::string key : {"INT_INT_GOLD_NUM", "INT_INT_HEART_NUM", "INT_INT_UNLOCK_NUM", "STAR20", "SCORE20"}) {
        const std::vector<std::string> saved =
            savedRows(folder, ("SELECT value FROM kv WHERE key = '" + key + "'").c_str());
        EXPECT_EQ(saved.empty() ? "absent" : saved.front(), engine::Store::get().getString(key, "absent"))
            << context << ": " << key;
    }
}

// Whatever is done to the save folder, on whichever screen, the player goes on to the next level; whatever was won
// meanwhile is saved as soon as the folder can be written again, and a folder that cannot is told of, never taken for
// damage.
TEST(SaveFolderTest, TakenAwayOnAnyScreenTheGamePlaysOnAndSavesOnceItIsBack) {
    for (const Attack& attack : attacks()) {
        for (std::size_t from = 0; from < theWay().size(); ++from) {
            const std::string context = std::string(attack.name) + " on " + theWay()[from].screen;
            SCOPED_TRACE(context);
            const TempFolder save;
            LevelDriver driver(StartAt::Title, {.saveFolder = save.path()});
            driver.writeLevel("level 20: colours 5, goal 2, shots 8\n X X X X X X X R R X G");
            standAt(kLevel);
            driver.wait(1.1f);
            ASSERT_TRUE(fs::exists(save / "save.db"));

            bool underway = false;
            struct Undo {
                const std::function<void()> undo;
                ~Undo() { undo(); }
            } const undo{[&] {
                if (std::exchange(underway, false)) {
                    attack.end(save.path());
                }
            }};
            for (std::size_t stop = 0; stop < theWay().size(); ++stop) {
                if (stop == from) {
                    underway = attack.begin(save.path());
                    if (!underway) {
                        break;
                    }
                }
                ASSERT_NO_THROW(theWay()[stop].goOn(driver)) << "from " << theWay()[stop].screen;
            }
            if (!underway) {
                std::cerr << "not tried: this process may not make a folder " << attack.name << " ("
                          << std::strerror(errno) << ")\n";
                break;
            }
            EXPECT_EQ(playerData().getLvLock(), kLevel + 1);
            if (attack.stopsSaving) {
                EXPECT_THAT(notice(), HasSubstr("cannot be saved"));
            } else {
                EXPECT_EQ(notice(), "");
                expectSavedAsHeld(save.path(), context + ", while it lasts");
            }

            undo.undo();
            driver.wait(1.1f);
            EXPECT_EQ(notice(), "");
            expectSavedAsHeld(save.path(), context);
            std::vector<std::string> files;
            std::error_code gone;
            for (const fs::directory_entry& file : fs::directory_iterator(save.path(), gone)) {
                files.push_back(file.path().filename());
            }
            EXPECT_THAT(files, testing::Not(testing::Contains(HasSubstr("damaged"))));
        }
    }
}

} // namespace
} // namespace hexpot
