#pragma once

#include <array>

#include "board/BallType.h"
#include "data/GameTypes.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

/// The item bar along the bottom of the play screen. It shows the stocks; the play layer answers its buttons.
class GameBottomPanel : public Layer {
public:
    static GameBottomPanel* create() { return make<GameBottomPanel>(); }
    GameBottomPanel();

    /// Shows each item as locked, in stock or for sale.
    void update_item_number();
    /// Draws the eye to one of the unlocked items.
    void rand_item_dou();
    /// Pulses the button of the armed item until it is stopped.
    void Scale_item(Node* itemButton) const;
    void Scale_item(BallType type) const;
    void Stop_item_action(Node* itemButton) const;

    Widget* button(ItemTag item) const { return m_itemButtons.at(static_cast<std::size_t>(item)); }
    /// Where an item's button stands in the play layer.
    Vec2 buttonPoint(ItemTag item) const;

    /// By ItemTag, which is also each button's tag.
    std::array<Widget*, 3> m_itemButtons{};
    /// The gold needed to arm an item that is out of stock. Nobody has that much, so the shop opens instead.
    static constexpr std::array<int, 3> m_itemGoldPrices{999999999, 999999999, 999999999};

private:
    /// What surrounds an item's button.
    struct ItemWidgets {
        Label* count = nullptr;
        Widget* countBadge = nullptr;
        Widget* buyMarker = nullptr;
        std::array<Widget*, 2> padlocks{};
    };

    void setUpItem(std::size_t index);
    Action pulse() const;

    Layout* m_root;
    /// The x scale at which a widget of the bar keeps its proportions.
    float m_panelScale = 1;
    std::array<ItemWidgets, 3> m_items{};
};

} // namespace hexpot
