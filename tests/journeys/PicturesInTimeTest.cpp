// Every frame of a player's way finds its pictures ready, and a level holds only what it can come to draw soon.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/DrawnGame.h"
#include "driver/game/MapSteps.h"
#include "play/BoardSearch.h"
#include "screens/map/StartDialog.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/play_ui/WyxPauseLayer.h"
#include "screens/shop/GetPropItem.h"
#include "screens/shop/onlineLayer.h"

namespace hexpot {
namespace {

using testing::IsEmpty;

/// What comes up in a level only once it is near: the popups, the pause's among them, the end, the online gift. A
/// level at rest holds none of it.
constexpr std::array kComesLater{"Sheets/dialogs.png",
                                 "Sheets/shop.png",
                                 "Sheets/rewards.png",
                                 "newres/bg_fuhuo.png",
                                 "UI_CGCG/UI_CGCG1.png",
                                 "UI_CGSB/UI_CGSB1.png",
                                 "Particle/Win/UI_xingji_Effect1.png"};
/// Of what the tips and the shows of a new item draw.
constexpr std::array kTaught{"Sheets/tutorial.png", "daojujiesuo/daojujiesuo.png"};
/// A level with no tip, no item or booster to hand over, and a long way to go.
constexpr int kPlainLevel = 30;

void expectInTime(DrawnGame& game, std::string_view where) {
    EXPECT_THAT(game.takeWaits(), IsEmpty()) << "pictures that frames waited for, " << where;
    EXPECT_THAT(game.takeStrays(), IsEmpty()) << "pictures held that the screen did not name, " << where;
}

template <std::size_t N>
void expectNotHeld(const DrawnGame& game, const std::array<const char*, N>& files, std::string_view where) {
    std::vector<std::string> held;
    std::ranges::copy_if(game.held(), std::back_inserter(held),
                         [&](const std::string& file) { return std::ranges::find(files, file) != files.end(); });
    EXPECT_THAT(held, IsEmpty()) << "pictures held " << where;
}

/// A player's game, launched on a save that stands at the level, as the title and the map find it.
std::unique_ptr<DrawnGame> launchAt(const TempFolder& save, int level, const std::function<void()>& more = {}) {
    {
        const GameDriver maker(StartAt::EmptyScene, {.saveFolder = save.path()});
        standAt(level);
        unlockItemsBefore(level);
        if (more) {
            more();
        }
    }
    auto game = std::make_unique<DrawnGame>(StartAt::Title, DriverOptions{.saveFolder = save.path()});
    // Nothing stands before the title's first frame that could have got its pictures ready.
    game->takeWaits();
    return game;
}

/// From the title, through the map and the level's dialog, to the level's first frame.
void enterLevel(DrawnGame& game, int level) {
    game.tap("Button_start");
    game.waitToSee<SelectLevel>("the map");
    game.wait(1);
    openLevel(game, level);
    game.tap("star_button");
    game.waitFor("the level", [&] { return game.find<WyxGameScene>(); });
}

/// Joins the ball to as many of its colour as it can.
void shootWell(DrawnGame& game) {
    const BoardMap& board = game.layer().board();
    const BallType colour = game.layer().queue().at(0)->m_type;
    const auto worth = [&](const Aim& aim) {
        std::size_t joined = 0;
        for (Bubble* neighbour : board.neighbours(aim.landing.place)) {
            joined = std::max(joined, neighbour->m_type == colour ? groupOfType(board, neighbour).size() : 0);
        }
        return std::pair(joined, aim.width);
    };
    game.shoot(std::ranges::max(possibleAims(game.layer()), {}, worth).angle);
}

void pause(DrawnGame& game) {
    game.tap("Image_set_button");
    game.wait(0.6f);
    game.tap("Button_exit");
    game.waitToSee<WyxPauseLayer>("the pause popup");
    game.wait(1);
}

/// The failed popup comes up, and its "Try again" leads to the map with the same level's dialog over it.
void tryAgainFromTheFailedPopup(DrawnGame& driver, std::string_view onTheMap) {
    driver.waitToSee<WyxGameOver>("the failed popup");
    driver.wait(1);
    expectInTime(driver, "at the failed popup");
    driver.tap("Button_start");
    driver.waitToSee<StartDialog>("the same level's dialog");
    driver.wait(1);
    expectInTime(driver, onTheMap);
}

class PicturesInTimeTest : public testing::Test {
protected:
    ~PicturesInTimeTest() override {
        if (game) {
            EXPECT_THAT(game->takeBadContent(), IsEmpty());
        }
    }

    const TempFolder save;
    std::unique_ptr<DrawnGame> game;
};

TEST_F(PicturesInTimeTest, ANewPlayersFirstLevelWithItsTipItsPauseAndItsRetry) {
    game = std::make_unique<DrawnGame>(StartAt::Title, DriverOptions{.saveFolder = save.path()});
    DrawnGame& driver = *game;
    driver.takeWaits();
    enterLevel(driver, kFirstLevel);
    driver.waitToSee<NBGuideLayer>("the first tip");
    expectInTime(driver, "up to the first tip");
    driver.tapAt(driver.cell(6, 4)->screenPosition());
    driver.settle();
    shootWell(driver);
    driver.wait(2);
    expectInTime(driver, "in play");
    expectNotHeld(driver, kComesLater, "in play");
    expectNotHeld(driver, kTaught, "once the tip has gone");

    pause(driver);
    expectInTime(driver, "at the pause");
    driver.tap("Button_exit");
    tryAgainFromTheFailedPopup(driver, "on the map, with the level's dialog again");
}

TEST(PicturesInTime, OpeningsThatHandOverAnItemOrABoosterOrTeachNothing) {
    // The rainbow ball and the magic ball, each with its tip; the extra balls; a plain level, entered with the extra
    // balls and the elf.
    for (const int level : {2, 8, 10, kPlainLevel}) {
        SCOPED_TRACE(level);
        const TempFolder save;
        const std::unique_ptr<DrawnGame> launched = launchAt(save, level, [&] {
            if (level == kPlainLevel) {
                giveBoosters(1, 0, 1);
            }
        });
        DrawnGame& game = *launched;
        game.tap("Button_start");
        game.waitToSee<SelectLevel>("the map");
        game.wait(1);
        openLevel(game, level);
        if (level == kPlainLevel) {
            game.tap("add_ball");
            game.tap("magic_ball");
        }
        game.tap("star_button");
        game.waitForPlay();
        game.settle();
        shootWell(game);
        game.wait(2);
        expectInTime(game, "from the map to play");
        expectNotHeld(game, kComesLater, "in play");
        expectNotHeld(game, kTaught, "in play");
        EXPECT_TRUE(game.takeBadContent().empty());
    }
}

/// The gift opens by itself, and a tap on it brings the popup of what it gives.
void expectGiftInTime(DrawnGame& driver, const std::string& where) {
    driver.waitToSee<onlineLayer>("the online gift");
    driver.wait(1);
    expectInTime(driver, "as the gift opens " + where);
    driver.tap("Button_get_reward1");
    driver.waitToSee<GetPropItem>("what the gift gives");
    driver.wait(1);
    expectInTime(driver, "as the gift's reward shows " + where);
}

TEST_F(PicturesInTimeTest, TheOnlineGiftIsReadyWhenItOpensInPlayAndSoIsWhatItGives) {
    game = launchAt(save, kPlainLevel);
    DrawnGame& driver = *game;
    enterLevel(driver, kPlainLevel);
    driver.waitForPlay();
    constexpr float kGiftInSeconds = 30;
    playerData().setItemTime(kGiftInSeconds);
    driver.wait(kGiftInSeconds / 2);
    expectNotHeld(driver, kComesLater, "while the gift is far");
    expectGiftInTime(driver, "in play");
}

TEST_F(PicturesInTimeTest, TheOnlineGiftIsReadyWhenItOpensOverTheMapAndSoIsWhatItGives) {
    game = launchAt(save, kPlainLevel);
    DrawnGame& driver = *game;
    driver.tap("Button_start");
    driver.waitToSee<SelectLevel>("the map");
    driver.wait(1);
    constexpr float kGiftInSeconds = 30;
    playerData().setItemTime(kGiftInSeconds);
    driver.wait(kGiftInSeconds / 2);
    expectNotHeld(driver, std::array{"Sheets/shop.png", "Sheets/rewards.png"}, "while the gift is far");
    expectGiftInTime(driver, "over the map");
}

/// The title counts the gift down but leaves it to the map, which opens it as soon as it shows.
TEST_F(PicturesInTimeTest, TheOnlineGiftThatFallsDueOnTheTitleIsReadyAsTheMapOpensIt) {
    game = launchAt(save, kPlainLevel);
    DrawnGame& driver = *game;
    constexpr float kGiftInSeconds = 8;
    playerData().setItemTime(kGiftInSeconds);
    driver.wait(kGiftInSeconds + 1);
    driver.tap("Button_start");
    driver.waitToSee<onlineLayer>("the online gift");
    driver.wait(1);
    expectInTime(driver, "as the gift opens over the map");
}

/// A board of three shots that miss unless one goes to the red pair.
constexpr auto kShortLevel = "level 20: colours 5, goal 2, shots 3\n X X X X X X X R R X G";

TEST_F(PicturesInTimeTest, TheEndsOfALevelAndTheMapAfterThem) {
    game = launchAt(save, 20);
    DrawnGame& driver = *game;
    driver.writeLevel(kShortLevel);
    enterLevel(driver, 20);
    driver.waitForPlay();
    for (const BallType colour : {BallType::Violet, BallType::Yellow, BallType::Blue}) {
        driver.loadLauncher(colour);
        driver.shoot(-10);
    }
    driver.waitToSee<GameRebirth>("the continue offer");
    driver.wait(1);
    expectInTime(driver, "up to the continue offer");
    driver.tap("Button_close");
    tryAgainFromTheFailedPopup(driver, "on the map after the loss");

    driver.tap("star_button");
    driver.waitForPlay();
    driver.shootInto(BallType::Red, 7, 1);
    driver.waitToSee<WyxGameWin>("the won popup");
    driver.wait(1);
    expectInTime(driver, "up to the won popup");
    driver.tap("Button_start");
    driver.waitToSee<StartDialog>("the next level's dialog");
    driver.wait(1);
    expectInTime(driver, "on the map after the win");
}

} // namespace
} // namespace hexpot
