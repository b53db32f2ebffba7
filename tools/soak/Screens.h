#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "autoplay/Player.h"
#include "driver/game/LevelDriver.h"

// What the player has before their eyes, and how they leave it.
namespace hexpot::soak {

/// A screen, or a dialog on one.
struct ScreenKind {
    std::string_view name;
    const std::type_info& type;
    /// The button that leads towards the map. Empty when there is more to it, or when waiting is enough.
    std::string_view exit{};
};

struct Screen {
    const ScreenKind* kind = nullptr;
    RefPtr<Node> node;

    template <class T>
    T* as() const {
        return dynamic_cast<T*>(node.get());
    }
    /// Null when it has no such widget.
    Widget* widget(std::string_view name) const { return dynamic_cast<Widget*>(node->findNamed(name)); }
};

const std::vector<ScreenKind>& screenKinds();
/// From the back to the front.
std::vector<Screen> openScreens(const Driver& game);
/// Without kind or node between two scenes.
Screen frontScreen(const Driver& game);
/// "map > workshop > recipe".
std::string describeScreens(const Driver& game);

/// Takes one step, by touch, towards the bare map: closes the dialog in front, or sets about giving the level up.
void stepBack(LevelDriver& game);
/// Steps back until the map has lain bare for a while. Throws when that takes too long.
void returnToMap(LevelDriver& game);
/// In a level, closes whatever interrupts it until the board has settled, passed its audit, and a touch would aim.
/// False when the level is over instead, or offers a continue. Throws when neither comes about.
bool awaitTurn(LevelDriver& game);
/// A dialog that opens meanwhile costs the player the turn, and is no fault.
void takeTurn(LevelDriver& game, autoplay::Player& player);

} // namespace hexpot::soak
