/*
 * Looks into the running game for states that must not occur, and throws a DriverError at the
 * first one found. The checks on saved counts and open screens can run at any time, while the one
 * for the bare map counts live nodes and needs the dialogs gone first.
 */
#include "soak/Checks.h"

#include <cmath>
#include <set>

#include "data/BubbleDataMgr.h"
#include "data/BubbleSaveMgr.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/DrawList.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/LevelEndPopup.h"
#include "screens/shop/GetPropItem.h"
#include "soak/Screens.h"

namespace hexpot::soak {
namespace {

using Slot = BUBBLE_SAVE_ID;

constexpr std::array kCounts{
    Slot::Gold,         Slot::Lives,          Slot::RainbowBalls,      Slot::FireBalls,   Slot::MagicBalls,
    Slot::LavaBoosters, Slot::SpriteBoosters, Slot::ExtraBallBoosters, Slot::RedBubbles,  Slot::YellowBubbles,
    Slot::BlueBubbles,  Slot::RedPotions,     Slot::YellowPotions,     Slot::BluePotions, Slot::ReviveItems,
};

/// As it is saved: the player data's getters would bring it into range, and so hide the fault.
int savedCount(Slot slot) {
    return BubbleSaveMgr::getInstance()->getIntSave(slot, 0);
}

// Zero passes for each slot. Lives alone have an upper bound too, the player's current maximum.
void checkCounts() {
    for (const Slot slot : kCounts) {
        const int count = savedCount(slot);
        if (count < 0 || (slot == Slot::Lives && count > playerData().getMaxPower())) {
            throw DriverError(formatted("%s is saved as %d", BubbleSaveMap::getSaveKey(slot), count));
        }
    }
}

// Kinds are compared by address, so a failed insertion means a second screen of that kind. Endings
// are counted across kinds: a level end popup together with a rebirth dialog fails, though neither
// is open twice.
void checkScreens(const Driver& game) {
    std::set<const ScreenKind*> kinds;
    int endings = 0;
    for (const Screen& screen : openScreens(game)) {
        endings += screen.as<LevelEndPopup>() || screen.as<GameRebirth>() ? 1 : 0;
        // Rewards that come together are shown together.
        const bool isSecond = !kinds.insert(screen.kind).second && !screen.as<GetPropItem>();
        if (isSecond || endings > 1) {
            throw DriverError("these cannot all be open: " + describeScreens(game));
        }
    }
}

/// The node and all below it.
std::ptrdiff_t nodesIn(const Node* node) {
    if (!node) {
        return 0;
    }
    std::ptrdiff_t count = 1;
    for (const Node* child : node->children()) {
        count += nodesIn(child);
    }
    return count;
}

} // namespace

void checkState(Driver& game) {
    // The lines are taken from the driver, and the first stands for the rest in the error.
    if (const std::vector<std::string> lines = game.takeBadContent(); !lines.empty()) {
        throw DriverError(lines.front());
    }
    checkCounts();
    checkScreens(game);
}

void checkBareMap(const Driver& game) {
    if (const std::vector<std::string> loops = game.loopingSounds(); !loops.empty()) {
        throw DriverError(loops.front() + " still sounds on the map");
    }
    // The notice about the save stays above every screen.
    const std::ptrdiff_t notice = nodesIn(Engine::get().notice());
    // With 500 live nodes, 480 in the game and 20 in the notice, nothing is left over. The sizes
    // are signed, so a shortfall shows as a negative number and fails as well.
    if (const auto strays = Node::liveCount() - std::ssize(game.nodes()) - notice; strays != 0) {
        throw DriverError(formatted("%td nodes are alive outside the map", strays));
    }
    if (playerData().m_inPlayScene) {
        throw DriverError("the map is taken for a level");
    }
}

// Draws into a list of its own. One NaN or infinite coordinate is enough to fail; colours and
// other vertex data are not looked at.
void checkDrawing() {
    DrawList list;
    list.reset(visibleSize());
    Engine::get().draw(list);
    for (const Vertex& vertex : list.vertices()) {
        if (!std::isfinite(vertex.position.x) || !std::isfinite(vertex.position.y)) {
            throw DriverError("something is drawn at a place that is not a number");
        }
    }
}

} // namespace hexpot::soak
