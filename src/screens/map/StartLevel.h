#pragma once

#include "screens/map/StartDialog.h"
#include "services/MapHost.h"

namespace hexpot {

/// The level-start dialog while potions are still locked.
class StartLevel : public StartDialog {
public:
    static StartLevel* createLevel(int level) { return make<StartLevel>(level); }
    explicit StartLevel(int level) : StartDialog(kStartLevelName, "UI_Layout/start_Level_1.json", level) {
        offerBoosters("_num");
    }
};

} // namespace hexpot
