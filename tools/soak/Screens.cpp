/*
 * Reads the scene tree as a stack of known screens and finds a way through it by touch. The table
 * of kinds drives both: a node counts as a screen when its exact type is listed, and the listed
 * exit button tells how to leave it. The front screen is looked up afresh on each attempt, since a
 * tap or a wait may have changed it. Leaving for the map and waiting for a turn are both loops
 * over such single steps, with a limit in game time.
 */
#include "soak/Screens.h"

#include <algorithm>

#include "screens/map/AndroidLockLvl.h"
#include "screens/map/LockLevel.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/StartLevel.h"
#include "screens/play_ui/BuyPropItem.h"
#include "screens/play_ui/ClippingLayer.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/QvGameSet.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/play_ui/WyxPauseLayer.h"
#include "screens/shop/BuyJinbi.h"
#include "screens/shop/DailyLoginReward.h"
#include "screens/shop/GetPropItem.h"
#include "screens/shop/MagicExplain.h"
#include "screens/shop/MagicLock.h"
#include "screens/shop/MagicSchool.h"
#include "screens/shop/PowerLayer.h"
#include "screens/shop/onlineLayer.h"
#include "screens/title/WyxAboutLayer.h"
#include "screens/title/WyxStartLayer.h"

namespace hexpot::soak {
namespace {

/// Of game time: the longest opening or ending, with dialogs in between.
constexpr float kPatienceSeconds = 120;
/// Long enough for a dialog to pop in, or the drawer to slide out.
constexpr float kTapPause = 0.3f;
/// Longer than the avatar's walk, at whose end a dialog may open.
constexpr float kBareSeconds = 2;
// Serves both ways: it is the way out of a level, by opening the drawer, and it shuts the drawer
// again.
constexpr std::string_view kGear = "Image_set_button";

bool isOpen(const Node& node) {
    const auto* settings = dynamic_cast<const QvGameSet*>(&node);
    return node.isVisible() && (!settings || settings->isOpen());
}

// Goes depth first and adds a parent before its children, which gives the order from back to
// front. Only open screens are searched further, so a dialog under a closed screen or under a node
// of an unlisted type is not found. The type has to match exactly; a subclass needs its own entry
// in the table.
void collectScreens(const Node& parent, std::vector<Screen>& found) {
    for (Node* child : parent.children()) {
        const auto kind = std::ranges::find_if(
            screenKinds(), [child](const ScreenKind& candidate) { return candidate.type == typeid(*child); });
        if (kind != screenKinds().end() && isOpen(*child)) {
            found.push_back({&*kind, child});
            collectScreens(*child, found);
        }
    }
}

/// Repeats an attempt, which takes at least a step, until it says that it is done.
void persist(Driver& game, const std::string& failure, const std::function<bool()>& attempt) {
    // Counted in frames, not real time: at 60 frames a second, 120 seconds make 7200 frames. An
    // attempt that never steps the game would keep the loop from ending.
    const int deadline = game.frameCount() + static_cast<int>(kPatienceSeconds / Director::get().animationInterval());
    while (!attempt()) {
        if (game.frameCount() > deadline) {
            throw DriverError(failure + " at " + describeScreens(game));
        }
    }
}

// Looks through all open screens, not just the front one, so a dialog on top of the map or of an
// ending does not hide it.
bool isLevelOver(const Driver& game) {
    return std::ranges::any_of(openScreens(game), [](const Screen& screen) {
        return screen.as<LevelEndPopup>() || screen.as<GameRebirth>() || screen.as<SelectLevel>();
    });
}

bool isPlayersTurn(const Driver& game) {
    const auto* level = frontScreen(game).as<WyxGameScene>();
    return level && level->canAim();
}

// Unlike stepBack, this resumes a paused level and shuts the drawer, where stepBack would press
// their exit buttons and give the level up.
void stepBackIntoPlay(LevelDriver& game, const Screen& front) {
    if (front.as<WyxPauseLayer>()) {
        game.tryTap(front.widget("Button_Resume"));
    } else if (front.as<QvGameSet>()) {
        game.tryTap(front.widget(kGear));
    } else if (!front.as<WyxGameScene>()) {
        stepBack(game);
    }
    game.step();
}

} // namespace

const std::vector<ScreenKind>& screenKinds() {
    // Built once and kept, because each Screen points at its entry here. An entry without an exit
    // needs a branch of its own in stepBack, or else stepBack merely waits.
    static const std::vector<ScreenKind> kinds{
        {"title", typeid(WyxStartLayer), "Button_start"},
        {"about", typeid(WyxAboutLayer), "Button_exit"},
        {"map", typeid(SelectLevel)},
        {"settings", typeid(QvGameSet)},
        {"level start", typeid(StartLevel), "close"},
        {"level start with potions", typeid(LockLevel), "close"},
        {"gate", typeid(AndroidLockLvl), "Button_lock_close"},
        {"gold shop", typeid(BuyJinbi), "Button_close"},
        {"lives", typeid(PowerLayer), "Button_close"},
        {"login reward", typeid(DailyLoginReward), "Button_reward_close"},
        {"online reward", typeid(onlineLayer), "Button_close"},
        {"reward popup", typeid(GetPropItem)},
        {"workshop", typeid(MagicSchool), "close"},
        {"locked workshop", typeid(MagicLock), "lock_magic_Close"},
        {"recipe", typeid(MagicExplain), "close"},
        {"level", typeid(WyxGameScene), kGear},
        {"tip", typeid(NBGuideLayer)},
        {"pause", typeid(WyxPauseLayer), "Button_exit"},
        {"item shop", typeid(BuyPropItem), "Button_close"},
        {"continue offer", typeid(GameRebirth), "Button_close"},
        {"level won", typeid(WyxGameWin), "Button_exit"},
        {"level failed", typeid(WyxGameOver), "Button_exit"},
    };
    return kinds;
}

std::vector<Screen> openScreens(const Driver& game) {
    std::vector<Screen> found;
    collectScreens(*game.scene(), found);
    return found;
}

Screen frontScreen(const Driver& game) {
    const std::vector<Screen> screens = openScreens(game);
    return screens.empty() ? Screen{} : screens.back();
}

std::string describeScreens(const Driver& game) {
    std::string names;
    for (const Screen& screen : openScreens(game)) {
        names.append(names.empty() ? "" : " > ").append(screen.kind->name);
    }
    return names.empty() ? "an empty scene" : names;
}

void stepBack(LevelDriver& game) {
    const Screen front = frontScreen(game);
    if (const auto* settings = front.as<QvGameSet>()) {
        game.tryTap(front.widget(settings->m_inGame ? "Button_exit" : kGear));
    } else if (front.as<NBGuideLayer>()) {
        game.tapAway(*game.find<ClippingLayer>());
    } else if (front.kind && !front.kind->exit.empty()) {
        // For a level this only opens the drawer; the next step finds the drawer in front and
        // presses its exit button.
        game.tryTap(front.widget(front.kind->exit));
    }
    game.wait(kTapPause);
}

void returnToMap(LevelDriver& game) {
    float bare = 0;
    persist(game, "there is no way out", [&] {
        stepBack(game);
        // Anything in front of the map starts the count again. The map has no exit, so each pass
        // there is a plain wait of 0.3 seconds, and the seventh in a row, at 2.1, passes the limit
        // of 2.
        bare = frontScreen(game).as<SelectLevel>() ? bare + kTapPause : 0;
        return bare >= kBareSeconds;
    });
}

bool awaitTurn(LevelDriver& game) {
    persist(game, "the level neither goes on nor ends", [&] {
        if (!isPlayersTurn(game) && !isLevelOver(game)) {
            stepBackIntoPlay(game, frontScreen(game));
        }
        // Asked again because the step above may have handed the turn back. Settling can in turn
        // end the level or bring up a dialog, so the result is taken only afterwards.
        if (isPlayersTurn(game)) {
            game.settle();
        }
        return isPlayersTurn(game) || isLevelOver(game);
    });
    return !isLevelOver(game);
}

void takeTurn(LevelDriver& game, autoplay::Player& player) {
    try {
        player.takeTurn();
    } catch (const DriverError&) {
        // With the level still in front, nothing interrupted the turn, so the error is a real one
        // and goes on to the caller.
        if (frontScreen(game).as<WyxGameScene>()) {
            throw;
        }
    }
}

} // namespace hexpot::soak
