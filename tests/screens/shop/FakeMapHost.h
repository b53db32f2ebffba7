#pragma once

#include <vector>

#include "data/Prelude.h"
#include "engine/scene/Layer.h"
#include "services/MapHost.h"

namespace hexpot {

/// Stands in for the level map, and notes what it is asked to do.
struct FakeMapHost : Layer, MapHost {
    void showWindowBuyGold() override {}
    void Show_StartLevelByLevel(int /*level*/) override {}
    void showBaoLevel() override {}
    void setCurrLife(int /*lives*/) override {}
    void Show_heart_fly() override {}
    void Show_GoldFly(int amount) override { goldFlights.push_back(amount); }
    void setHieLogin() override {}
    void updateButton() override {}
    void online_geprops() override {}

    std::vector<int> goldFlights;
};

} // namespace hexpot
