#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "data/BubbleDataMgr.h"
#include "driver/TempFolder.h"
#include "driver/game/LevelDriver.h"
#include "driver/game/MapSteps.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/DrawList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/QvGameSet.h"
#include "services/Dialog.h"
#include "services/SaveNotice.h"
#include "support/SaveFiles.h"

namespace hexpot {
namespace {

using testing::HasSubstr;

std::string notice() {
    return dynamic_cast<SaveNotice&>(*Engine::get().notice()).text();
}

int savedGold(const TempFolder& save) {
    const std::vector<std::string> gold = savedRows(save.path(), "SELECT value FROM kv WHERE key = 'INT_INT_GOLD_NUM'");
    return gold.empty() ? -1 : std::stoi(gold.front());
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

    full.reset();
    // Read once the disk has room for the copy that is read, before the game takes another step.
    EXPECT_NE(savedGold(save), 1234);
    driver.wait(1.1f);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(savedGold(save), 1234);
}

Rect onScreen(const Node& node) {
    return node.toScreen().bounds({{}, node.contentSize()});
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

/// Leaves out the map's road, which the player scrolls out from under it.
void collect(Node& node, const std::function<void(Node&)>& take) {
    take(node);
    if (dynamic_cast<const ScrollView*>(&node)) {
        return;
    }
    for (const RefPtr<Node>& child : node.children()) {
        collect(*child, take);
    }
}

/// A panel that takes the touches of a whole dialog or screen is no button.
bool isButton(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const Rect box = onScreen(node);
    return widget && widget->isTouchEnabled() && node.isShown() && box.size.width * box.size.height < 720 * 1280 / 4;
}

/// What the shown notice covers of what a player may touch, and of the board's bubbles. While a dialog or drawer
/// is out, only what it holds can be touched.
std::vector<std::string> hiddenByTheNotice(const GameDriver& game, Node* over = nullptr) {
    Node* plate = Engine::get().notice()->findNamed("Image_save_notice");
    EXPECT_TRUE(plate && plate->isVisible());
    if (!plate || !plate->isVisible()) {
        return {};
    }
    const Rect covered = onScreen(*plate);
    std::vector<std::string> hidden;
    Node* top = over ? over : game.scene();
    collect(*top, [&](Node& node) {
        if (isButton(node) && overlap(covered, onScreen(node))) {
            const Rect box = onScreen(node);
            hidden.push_back(formatted("button %s at %.0f, %.0f", node.name().c_str(), box.left(), box.bottom()));
        }
    });
    if (const auto* play = game.find<WyxGameScene>(); play && !over) {
        for (const RefPtr<Node>& bubble : play->boardNode()->children()) {
            if (bubble->isShown() && overlap(covered, onScreen(*bubble))) {
                hidden.push_back("a bubble");
            }
        }
    }
    return hidden;
}

Node* openDialog(const GameDriver& game) {
    const std::vector<Dialog*> dialogs = game.findAll<Dialog>();
    return dialogs.empty() ? nullptr : dialogs.back();
}

// On every screen, with and without what opens over it. A level's board hangs as deep as it may at its opening on the
// levels chosen: the deep boards of each mode.
TEST(SaveNoticeTest, HidesNothingThatAPlayerMayTouchNorAnyBubble) {
    {
        const TempFolder save;
        LevelDriver driver(StartAt::Title, {.saveFolder = save.path()});
        const FullDisk full;
        playerData().setGold(4321);
        driver.wait(1);
        EXPECT_THAT(hiddenByTheNotice(driver), testing::IsEmpty()) << "the title";
        driver.tap("Button_brisquel_about");
        driver.wait(1);
        EXPECT_THAT(hiddenByTheNotice(driver), testing::IsEmpty()) << "the title's credits";
    }
    for (const int level : {4, 21, 40, 122, 200}) {
        const TempFolder save;
        LevelDriver driver(StartAt::Title, {.saveFolder = save.path()});
        standAt(level);
        visitMap(driver);
        const FullDisk full;
        playerData().setGold(level);
        driver.wait(1);
        EXPECT_THAT(hiddenByTheNotice(driver), testing::IsEmpty()) << "the map at " << level;
        openLevel(driver, level);
        EXPECT_THAT(hiddenByTheNotice(driver, openDialog(driver)), testing::IsEmpty()) << "the start of " << level;
        driver.tap("star_button");
        driver.waitForPlay();
        driver.wait(2);
        EXPECT_THAT(hiddenByTheNotice(driver), testing::IsEmpty()) << "level " << level;
        driver.tap("Image_set_button");
        driver.wait(1);
        EXPECT_THAT(hiddenByTheNotice(driver, driver.find<QvGameSet>()), testing::IsEmpty())
            << "the drawer in level " << level;
    }
}

} // namespace
} // namespace hexpot
