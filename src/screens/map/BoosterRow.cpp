/*
 * Lets the player choose up to three boosters before a level, from stock or for gold. A booster
 * without stock is paid for when it is switched on and paid back when it is switched off, while
 * stock is touched only by spend. The owner ends a row in one of two ways: spend, with takeAlong
 * to pass the choice to the level, or refund, which gives back gold for a choice that was dropped.
 */
#include "screens/map/BoosterRow.h"

#include "data/BubbleDataMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "screens/map/Preselection.h"
#include "screens/shop/Stock.h"
#include "services/Gold.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

struct BoosterKind {
    int price;
    bool (BubbleDataMgr::*isUnlocked)() const;
    Stock stock;
    bool LevelStart::*flag;
    const char* button;
    const char* stockLayer;
    const char* emptyLayer;
};

constexpr int kBoosterCount = 3;
// The order matters: entry 0 goes with the widgets numbered 1 and with touchBtnProp1, and so on.
constexpr std::array<BoosterKind, kBoosterCount> kKinds{{
    {2000, &BubbleDataMgr::isLockAdd, kExtraBallsStock, &LevelStart::addTen, "add_ball", "Layer_AddBall",
     "Layer_No_BALL"},
    {2000, &BubbleDataMgr::isLockLava, kLavaStock, &LevelStart::lava, "fire_ball", "Layer_FireBall", "Layer_No_FIRE"},
    {3000, &BubbleDataMgr::isLockSprite, kSpriteStock, &LevelStart::sprite, "magic_ball", "Layer_MagicBall",
     "Layer_No_MAIGC"},
}};

} // namespace

BoosterRow::BoosterRow(Layout* layout, const char* countSuffix, std::function<void()> shortOfGold)
    : m_shortOfGold(std::move(shortOfGold)) {
    // All three must be bound before the preselection, which asks for the stock that bind reads.
    bind(layout, 0, countSuffix, &BoosterRow::touchBtnProp1);
    bind(layout, 1, countSuffix, &BoosterRow::touchBtnProp2);
    bind(layout, 2, countSuffix, &BoosterRow::touchBtnProp3);
    if (const auto first =
            preselect(kBoosterCount, [this](int index) { return m_boosters[index].m_boosterHasStock; })) {
        // Goes round toggle, so nothing is paid.
        setSelected(*first, true);
    }
}

void BoosterRow::bind(Layout* layout, int index, const char* countSuffix, Handler handler) {
    const BoosterKind& kind = kKinds[index];
    const int number = index + 1;
    Booster& booster = m_boosters[index];
    // A true answer means the booster may be used, although the getters are called isLock.
    booster.m_boosterUnlocked = (playerData().*kind.isUnlocked)();
    Widget* button = layout->widget(kind.button);
    button->setVisible(booster.m_boosterUnlocked);
    layout->widget(formatted("lock_prop%d", number))->setVisible(!booster.m_boosterUnlocked);
    // A locked booster gets no handlers and no widget pointers, so setSelected must not be called
    // for it.
    if (!booster.m_boosterUnlocked) {
        return;
    }
    // Read once and kept, so that switching on and off agree on whether gold was involved.
    booster.m_boosterStock = kind.stock.count();
    booster.m_boosterHasStock = booster.m_boosterStock > 0;
    booster.m_boosterChoiceMark = layout->widget(formatted("prop%d_choice", number));
    booster.m_boosterStockLayer = layout->widget(kind.stockLayer);
    booster.m_boosterEmptyLayer = layout->widget(kind.emptyLayer);
    layout->widget<Label>(formatted("prop%d%s", number, countSuffix))->setNumber(booster.m_boosterStock);
    Widget* choiceLayer = layout->widget(formatted("Layer_PropChoice%d", number));
    for (Widget* part : {button, choiceLayer, booster.m_boosterStockLayer, booster.m_boosterEmptyLayer}) {
        // All four parts do the same, whichever is touched. The handlers hold a bare pointer to
        // this row, so it must live as long as they can be called.
        bindButton(part, std::bind_front(handler, this));
    }
    setSelected(index, false);
}

void BoosterRow::toggle(int index) {
    if (m_spent) {
        return;
    }
    if (m_boosters[index].m_boosterSelected) {
        // Without stock, the first touch on the lava booster takes 2000 gold and the second gives
        // 2000 back. With stock, payGold is not even called.
        switchOff(index);
    } else if (m_boosters[index].m_boosterHasStock || payGold(kKinds[index].price)) {
        setSelected(index, true);
    } else {
        m_shortOfGold();
    }
}

void BoosterRow::switchOff(int index) {
    if (!m_boosters[index].m_boosterHasStock) {
        earnGold(kKinds[index].price);
    }
    setSelected(index, false);
}

// Shows exactly one of three parts: the mark when selected, otherwise the stock layer or the empty
// layer.
void BoosterRow::setSelected(int index, bool selected) {
    Booster& booster = m_boosters[index];
    booster.m_boosterSelected = selected;
    booster.m_boosterChoiceMark->setVisible(selected);
    booster.m_boosterStockLayer->setVisible(!selected && booster.m_boosterHasStock);
    booster.m_boosterEmptyLayer->setVisible(!selected && !booster.m_boosterHasStock);
}

void BoosterRow::spend() {
    // Closes the row: toggle and refund do nothing from now on. There is no such guard here, so a
    // second call would take the stock again.
    m_spent = true;
    for (int index = 0; index < kBoosterCount; ++index) {
        const Booster& booster = m_boosters[index];
        // A selected booster without stock was already paid for in gold.
        if (booster.m_boosterSelected && booster.m_boosterHasStock) {
            kKinds[index].stock.add(-1);
        }
    }
}

void BoosterRow::takeAlong(LevelStart& start) const {
    for (int index = 0; index < kBoosterCount; ++index) {
        // Writes all three flags, so one left on from before is cleared when its booster is not
        // selected.
        start.*kKinds[index].flag = m_boosters[index].m_boosterSelected;
    }
}

void BoosterRow::refund() {
    for (int index = 0; index < kBoosterCount; ++index) {
        // switchOff clears the selection, so a second refund finds nothing to pay back.
        if (m_boosters[index].m_boosterSelected && !m_spent) {
            switchOff(index);
        }
    }
}

} // namespace hexpot
