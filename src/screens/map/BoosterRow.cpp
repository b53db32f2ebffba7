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

    bool unlocked() const { return (playerData().*isUnlocked)(); }
};

constexpr int kBoosterCount = 3;
constexpr std::array<BoosterKind, kBoosterCount> kKinds{{
    {2000,
     &BubbleDataMgr::isLockAdd,
     {&BubbleDataMgr::getTenBallNumber, &BubbleDataMgr::setTenBallNumber},
     &LevelStart::addTen,
     "add_ball",
     "Layer_AddBall",
     "Layer_No_BALL"},
    {2000,
     &BubbleDataMgr::isLockLava,
     {&BubbleDataMgr::getLavaNum, &BubbleDataMgr::setLavaNum},
     &LevelStart::lava,
     "fire_ball",
     "Layer_FireBall",
     "Layer_No_FIRE"},
    {3000,
     &BubbleDataMgr::isLockSprite,
     {&BubbleDataMgr::getSpriteNumber, &BubbleDataMgr::setSpriteNumber},
     &LevelStart::sprite,
     "magic_ball",
     "Layer_MagicBall",
     "Layer_No_MAIGC"},
}};

} // namespace

BoosterRow::BoosterRow(Layout* layout, const char* countSuffix, std::function<void()> shortOfGold)
    : m_shortOfGold(std::move(shortOfGold)) {
    for (int index = 0; index < kBoosterCount; ++index) {
        bind(layout, index, countSuffix);
    }
    if (const auto first = preselect(kBoosterCount, [this](int index) { return m_boosters[index].hasStock; })) {
        setSelected(*first, true);
    }
}

void BoosterRow::bind(Layout* layout, int index, const char* countSuffix) {
    const BoosterKind& kind = kKinds[index];
    const int number = index + 1;
    Widget* button = layout->widget(kind.button);
    button->setVisible(kind.unlocked());
    layout->widget(formatted("lock_prop%d", number))->setVisible(!kind.unlocked());
    if (!kind.unlocked()) {
        return;
    }
    Booster& booster = m_boosters[index];
    booster.hasStock = kind.stock.count() > 0;
    booster.choiceMark = layout->widget(formatted("prop%d_choice", number));
    booster.stockLayer = layout->widget(kind.stockLayer);
    booster.emptyLayer = layout->widget(kind.emptyLayer);
    layout->widget<Label>(formatted("prop%d%s", number, countSuffix))->setNumber(kind.stock.count());
    Widget* choiceLayer = layout->widget(formatted("Layer_PropChoice%d", number));
    for (Widget* part : {button, choiceLayer, booster.stockLayer, booster.emptyLayer}) {
        bindButton(part, [this, index] { touchBtnProp(index); });
    }
    setSelected(index, false);
}

void BoosterRow::touchBtnProp(int index) {
    if (m_spent) {
        return;
    }
    if (m_boosters[index].selected) {
        switchOff(index);
    } else if (m_boosters[index].hasStock || payGold(kKinds[index].price)) {
        setSelected(index, true);
    } else {
        m_shortOfGold();
    }
}

void BoosterRow::switchOff(int index) {
    if (!m_boosters[index].hasStock) {
        earnGold(kKinds[index].price);
    }
    setSelected(index, false);
}

void BoosterRow::setSelected(int index, bool selected) {
    Booster& booster = m_boosters[index];
    booster.selected = selected;
    booster.choiceMark->setVisible(selected);
    booster.stockLayer->setVisible(!selected && booster.hasStock);
    booster.emptyLayer->setVisible(!selected && !booster.hasStock);
}

void BoosterRow::spendOn(LevelStart& start) {
    m_spent = true;
    for (int index = 0; index < kBoosterCount; ++index) {
        const Booster& booster = m_boosters[index];
        start.*kKinds[index].flag = booster.selected;
        if (booster.selected && booster.hasStock) {
            kKinds[index].stock.add(-1);
        }
    }
}

void BoosterRow::refund() {
    for (int index = 0; index < kBoosterCount; ++index) {
        if (m_boosters[index].selected && !m_spent) {
            switchOff(index);
        }
    }
}

} // namespace hexpot
