#pragma once

#include <array>

#include "board/BallType.h"
#include "data/ItemTag.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace hexpot {

/// The item bar along the bottom of the play screen. It shows the stocks; the play layer answers its buttons.
class GameBottomPanel : public engine::Layer {
public:
    static GameBottomPanel* create() { return engine::make<GameBottomPanel>(); }
    GameBottomPanel();

    /// Shows each item as locked, in stock or for sale.
    void update_item_number();
    /// Draws the eye to one of the unlocked items.
    void rand_item_dou();
    /// Pulses the button of the armed item until it is stopped.
    void Scale_item(engine::Node* button) const;
    void Scale_item(BallType type) const;
    void Stop_item_action(engine::Node* button) const;

    engine::Widget* button(ItemTag item) const { return m_itemButtons.at(static_cast<std::size_t>(item)); }
    /// Where an item's button stands in the play layer.
    engine::Vec2 buttonPoint(ItemTag item) const;

    /// By ItemTag, which is also each button's tag.
    std::array<engine::Widget*, 3> m_itemButtons{};
    /// The gold needed to arm an item that is out of stock. Nobody has that much, so the shop opens instead.
    static constexpr std::array<int, 3> m_itemGoldPrices{999999999, 999999999, 999999999};

private:
    /// What surrounds an item's button.
    struct ItemWidgets {
        engine::Label* count = nullptr;
        engine::Widget* countBadge = nullptr;
        engine::Widget* buyMarker = nullptr;
        std::array<engine::Widget*, 2> padlocks{};
    };

    void setUpItem(std::size_t index);
    engine::Action pulse() const;

    engine::Layout* m_root;
    /// The x scale at which a widget of the bar keeps its proportions.
    float m_panelScale = 1;
    std::array<ItemWidgets, 3> m_items{};
};

} // namespace hexpot
