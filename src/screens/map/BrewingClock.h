#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace hexpot {

/// What lies over a potion's button while it brews: a dial, the time left, and a bar that drains with it.
class BrewingClock {
public:
    struct Look {
        float dialScale;
        // Seconds per turn.
        float lightTurn;
        float pointerTurn;
    };

    /// Adds its nodes to the button, hidden.
    void addTo(Node* button, const Look& look);
    void setVisible(bool visible);
    void showTime(TimeStamp secondsLeft, TimeStamp secondsInAll);

private:
    Sprite* m_light = nullptr;
    Sprite* m_dial = nullptr;
    ProgressBar* m_bar = nullptr;
    Label* m_label = nullptr;
};

} // namespace hexpot
