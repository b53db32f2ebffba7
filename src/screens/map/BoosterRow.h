#pragma once

#include <array>
#include <functional>

#include "data/Prelude.h"
#include "engine/ui/Layout.h"
#include "services/SceneFlow.h"

namespace hexpot {

/// The three boosters of a level-start dialog. One that is out of stock is paid for in gold the moment it is
/// switched on, and that gold is owed back until the level starts.
class BoosterRow {
public:
    /// Switches on one of the boosters in stock. The layout's count labels are "prop<n><countSuffix>".
    BoosterRow(Layout* layout, const char* countSuffix, std::function<void()> shortOfGold);
    BoosterRow(const BoosterRow&) = delete;
    BoosterRow& operator=(const BoosterRow&) = delete;

    /// Spends the chosen boosters on a level. The row does nothing after this.
    void spendOn(LevelStart& start);
    /// Switches all boosters off, which returns the gold paid for them.
    void refund();

private:
    struct Booster {
        /// As it was when the dialog opened.
        bool hasStock = false;
        bool selected = false;
        // Null while the booster is locked.
        Widget* choiceMark = nullptr;
        Widget* stockLayer = nullptr;
        Widget* emptyLayer = nullptr;
    };

    void bind(Layout* layout, int index, const char* countSuffix);
    void touchBtnProp(int index);
    void switchOff(int index);
    void setSelected(int index, bool selected);

    std::array<Booster, 3> m_boosters;
    std::function<void()> m_shortOfGold;
    bool m_spent = false;
};

} // namespace hexpot
