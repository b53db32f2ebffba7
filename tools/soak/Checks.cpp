#include "soak/Checks.h"

#include <cmath>

#include "data/BubbleDataMgr.h"
#include "data/BubbleSaveMgr.h"
#include "engine/core/Log.h"
#include "engine/scene/DrawList.h"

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

} // namespace

void checkState(Driver& game) {
    if (const std::vector<std::string> lines = game.takeBadContent(); !lines.empty()) {
        throw DriverError(lines.front());
    }
    for (const Slot slot : kCounts) {
        const int count = savedCount(slot);
        if (count < 0 || (slot == Slot::Lives && count > playerData().getMaxPower())) {
            throw DriverError(formatted("%s is saved as %d", BubbleSaveMap::getSaveKey(slot), count));
        }
    }
}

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
