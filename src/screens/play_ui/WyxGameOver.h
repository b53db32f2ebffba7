#pragma once

#include "screens/play_ui/LevelEndPopup.h"

namespace hexpot {

/// Closes a level that was lost or given up. It saves nothing, and the life stays spent.
class WyxGameOver : public LevelEndPopup {
public:
    static WyxGameOver* createOver(BubbleNum counts) { return make<WyxGameOver>(counts); }
    explicit WyxGameOver(BubbleNum counts);
};

} // namespace hexpot
