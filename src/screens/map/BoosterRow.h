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

    /// Takes the chosen boosters out of stock, and keeps the gold paid. The choice is final after this.
    void spend();
    /// Notes the chosen boosters in a level's start.
    void takeAlong(LevelStart& start) const;
    /// Switches all boosters off, which returns the gold paid for them.
    void refund();

private:
    using Handler = void (BoosterRow::*)();

    struct Booster {
        // As they were when the dialog opened.
        bool m_boosterUnlocked = false;
        int m_boosterStock = 0;
        bool m_boosterHasStock = false;

        bool m_boosterSelected = false;
        // Null while the booster is locked.
        Widget* m_boosterChoiceMark = nullptr;
        Widget* m_boosterStockLayer = nullptr;
        Widget* m_boosterEmptyLayer = nullptr;
    };

    void bind(Layout* layout, int index, const char* countSuffix, Handler handler);
    void touchBtnProp1() { toggle(0); }
    void touchBtnProp2() { toggle(1); }
    void touchBtnProp3() { toggle(2); }
    void toggle(int index);
    void switchOff(int index);
    void setSelected(int index, bool selected);

    std::array<Booster, 3> m_boosters;
    std::function<void()> m_shortOfGold;
    bool m_spent = false;
};

} // namespace hexpot
