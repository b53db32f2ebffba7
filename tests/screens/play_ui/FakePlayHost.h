#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "services/PlayHost.h"

namespace hexpot {

/// Stands in for the play layer: notes what it is asked to do, and the touches that get through to it.
struct FakePlayHost : Layer, PlayHost {
    FakePlayHost() {
        listenToTouches().began = [this](const Touch&) { return ++touches > 0; };
        listenToTouches().ended = [this](const Touch&) { ++releases; };
    }

    void game_pause() override { calls.emplace_back("pause"); }
    void show_gameover() override { calls.emplace_back("game over"); }
    void Item_Buy_effect(ItemTag item) override { loadedItems.push_back(item); }
    void back_use_item_ball() override { calls.emplace_back("unload"); }
    void add_five_ball_and_lava() override { calls.emplace_back("continue"); }
    void cancle_rebirth(BubbleNum counts) override { declinedWith.push_back(counts); }
    void collect_star(int star) override { stars.push_back(star); }
    void online_geprops() override {}

    std::vector<std::string> calls;
    std::vector<ItemTag> loadedItems;
    std::vector<BubbleNum> declinedWith;
    std::vector<int> stars;
    int touches = 0;
    int releases = 0;
};

} // namespace hexpot
