#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "services/PlayHost.h"

namespace hexpot {

/// Stands in for the play layer, and notes the stars that it is told to collect.
struct FakePlayHost : Layer, PlayHost {
    void game_pause() override {}
    void show_gameover() override {}
    void Item_Buy_effect(ItemTag /*item*/) override {}
    void back_use_item_ball() override {}
    void add_five_ball_and_lava() override {}
    void cancle_rebirth(BubbleNum /*counts*/) override {}
    void collect_star(int star) override { stars.push_back(star); }
    void online_geprops() override {}

    std::vector<int> stars;
};

} // namespace hexpot
