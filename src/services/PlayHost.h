#pragma once

#include "data/GameTypes.h"

namespace hexpot {

/// What the panels and dialogs on the play layer may ask of it. They find it by a type test on their parent.
class PlayHost {
public:
    /// Opens the pause popup.
    virtual void game_pause() = 0;
    /// Ends the level on the level-failed layer.
    virtual void show_gameover() = 0;

    /// Loads an item that has just been bought into the launcher.
    virtual void Item_Buy_effect(ItemTag item) = 0;
    /// Takes a loaded item ball out of the launcher again.
    virtual void back_use_item_ball() = 0;

    /// The continue offer was taken: play goes on with extra shots.
    virtual void add_five_ball_and_lava() = 0;
    /// The continue offer was declined.
    virtual void cancle_rebirth(BubbleNum counts) = 0;

    /// The score has earned star 1, 2 or 3.
    virtual void collect_star(int star) = 0;
    /// Shows the second popup of the last online reward, once the first has gone.
    virtual void online_geprops() = 0;

protected:
    virtual ~PlayHost() = default;
};

} // namespace hexpot
