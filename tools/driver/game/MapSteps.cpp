/*
 * Prepares the player's progress directly in the player data, and then walks the level map as a
 * player would. Progress should be set before the map is visited, since visiting builds the map
 * that the button lookups search.
 */
#include "driver/game/MapSteps.h"

#include "data/BubbleDataMgr.h"
#include "play/Unlocks.h"
#include "screens/map/Gates.h"
#include "screens/map/StartDialog.h"
#include "services/SceneFlow.h"

namespace hexpot {
namespace {

void passGateBefore(int level) {
    if (const std::optional<int> gate = closedGateBefore(level)) {
        openGate(*gate);
    }
}

Node* worldChild(const GameDriver& game, int tag) {
    return game.widget<ScrollView>("ScrollView_Select")->inner()->childTagged(tag);
}

} // namespace

void winUpTo(int level) {
    BubbleDataMgr& player = playerData();
    // Starts at the first level not yet won, so earlier results stay. With the lock at 3 and a
    // target of 6, levels 3, 4 and 5 are won, each after opening a gate before it. Stars vary from
    // 1 to kMaxStars.
    for (int won = player.getLvLock(); won < level; ++won) {
        passGateBefore(won);
        player.setLvStar(won, 1 + won % kMaxStars);
        player.lvUnlock();
    }
    player.setShowMapLv(level - 1);
}

void standAt(int level) {
    winUpTo(level);
    passGateBefore(level);
    playerData().setShowMapLv(level);
}

void unlockItemsBefore(int level) {
    // Works both ways: an item of level 10 is granted for level 11, but taken back for level 10.
    for (const Unlock& unlock : kUnlocks) {
        (playerData().*unlock.setGranted)(unlock.level < level);
    }
}

void giveBoosters(int extraBalls, int lava, int elves) {
    BubbleDataMgr& player = playerData();
    player.setLockAdd(true);
    player.setLockLava(true);
    player.setLockSprite(true);
    player.setTenBallNumber(extraBalls);
    player.setLavaNum(lava);
    player.setSpriteNumber(elves);
}

SelectLevel* visitMap(GameDriver& game) {
    constexpr float kEntrySeconds = 0.35f;
    SceneFlow::showMap();
    // Without this pause the wait below could find the avatar without actions because it has not
    // set off yet.
    game.wait(kEntrySeconds);
    game.waitFor("the avatar to stop", [&] { return !worldChild(game, SelectLevel::kAvatarTag)->hasActions(); });
    return game.find<SelectLevel>();
}

Widget* levelButton(const GameDriver& game, int level) {
    // The tag is the base plus the level number; a missing child casts to null.
    return dynamic_cast<Widget*>(worldChild(game, SelectLevel::kLevelTagBase + level));
}

Widget* gateButton(const GameDriver& game, int gate) {
    return game.widget("Button_difficulty" + std::to_string(gate));
}

void openLevel(GameDriver& game, int level) {
    game.tap(levelButton(game, level));
    // The dialog can exist before it is ready, so its presence alone is not enough.
    game.waitFor("the start button", [&] {
        const StartDialog* dialog = game.find<StartDialog>();
        return dialog && dialog->isReady();
    });
}

} // namespace hexpot
