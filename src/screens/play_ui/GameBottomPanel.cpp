/*
 * Lays out the item bar, fits it to the bar height and keeps three item buttons in step with the
 * player's stock. The constructor looks up each item's widgets by name once and files them by
 * ItemTag; update_item_number then switches their visibility from the player data. Until its first
 * call, buy markers and padlocks stay hidden. The pulsing and stopping methods animate around the
 * x scale that the constructor works out.
 */
#include "screens/play_ui/GameBottomPanel.h"

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "board/Items.h"
#include "data/BubbleDataMgr.h"
#include "screens/play_ui/BarPulse.h"
#include "services/Random.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr int kLayoutZ = 5;

struct ItemNames {
    /// Part of the names of its button, count and badges.
    const char* stem;
    // Written out in full because it cannot be built from the stem: the first one has "rianbow"
    // where the stem is "rainbow".
    const char* buyMarker;
    std::array<const char*, 2> padlocks;
};

/// By ItemTag.
constexpr std::array<ItemNames, 3> kItemNames{{
    {"rainbow", "Button_Buy_rianbow", {"Image_lock_0", "Image_lock_0_day"}},
    {"fire", "Button_Buy_fire", {"Image_lock_1", "Image_lock_1_day"}},
    {"magic", "Button_Buy_magic", {"Image_lock_2", "Image_lock_3_day"}},
}};

} // namespace

GameBottomPanel::GameBottomPanel()
    : m_root(addLayout(this, "Dovrane_gamelayer_item_1/Dovrane_gamelayer_item_1.ExportJson", kLayoutZ)) {
    // It takes the touches that miss the buttons, so that they do not aim.
    Widget* background = m_root->widget("Image_dowm_blue_bg");
    background->setTouchEnabled(true);
    // Only y is stretched. A bar 120 high over a background 150 high gives 0.8, and a widget that
    // takes 0.8 as its own x scale shrinks equally both ways.
    m_panelScale = barHeight() / background->contentSize().height;
    m_root->setScaleY(m_panelScale);
    m_root->setTouchEnabled(false);
    m_root->setPosition(visibleSize().at({0.5f, 0}));
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        setUpItem(index);
    }
}

void GameBottomPanel::setUpItem(std::size_t index) {
    const ItemNames& names = kItemNames.at(index);
    const std::string stem = names.stem;
    ItemWidgets& item = m_items.at(index);
    item = {m_root->widget<Label>("AtlasLabel_number_" + stem),
            m_root->widget("Image_number_" + stem),
            m_root->widget(names.buyMarker),
            {m_root->widget(names.padlocks[0]), m_root->widget(names.padlocks[1])}};
    Widget* itemButton = m_itemButtons.at(index) = m_root->widget("Button_" + stem);
    itemButton->setTag(static_cast<int>(index));

    for (Widget* widget : {itemButton, static_cast<Widget*>(item.count), item.countBadge}) {
        widget->setScaleX(m_panelScale);
    }
    for (Widget* widget : {item.buyMarker, item.padlocks[0], item.padlocks[1]}) {
        widget->setScaleX(m_panelScale);
        widget->setVisible(false);
    }
    m_root->widget("Image_" + stem + "_gold_num")->setVisible(false);
}

void GameBottomPanel::update_item_number() {
    for (const ItemTag tag : kItemTags) {
        const ItemWidgets& item = m_items.at(static_cast<std::size_t>(tag));
        // True counts as unlocked here, whatever the getter's name suggests: it shows the button
        // and hides the padlocks.
        const bool unlocked = playerData().getItemIsLockByTag(tag);
        const int stock = playerData().getItemNumByTag(tag);
        button(tag)->setVisible(unlocked);
        button(tag)->setTouchEnabled(unlocked);
        item.count->setNumber(stock);
        item.count->setVisible(unlocked && stock > 0);
        item.countBadge->setVisible(unlocked && stock > 0);
        // One state shows at a time: a stock of 2 shows count and badge, a stock of 0 this marker,
        // and a locked item just its padlocks.
        item.buyMarker->setVisible(unlocked && stock <= 0);
        for (Widget* padlock : item.padlocks) {
            padlock->setVisible(!unlocked);
        }
    }
}

void GameBottomPanel::rand_item_dou() {
    // With nothing unlocked there is no element to pick, so no button pulses.
    if (const std::vector<ItemTag> unlocked = AlgorithmFunc::ChooseYD_item_rand_lock_vt(); !unlocked.empty()) {
        button(randomElement(unlocked))->run(repeat(3, pulse()));
    }
}

void GameBottomPanel::Scale_item(Node* itemButton) const {
    // Stopping first keeps a second call from stacking another endless pulse on the button.
    itemButton->stopAllActions();
    itemButton->run(forever(pulse()));
}

void GameBottomPanel::Scale_item(BallType type) const {
    if (const std::optional<ItemTag> item = itemOf(type)) {
        Scale_item(button(*item));
    }
}

void GameBottomPanel::Stop_item_action(Node* itemButton) const {
    itemButton->stopAllActions();
    // A pulse may be cut off at any size, so the button is led back to its resting scale.
    itemButton->run(scaleTo(0.1f, m_panelScale, 1));
}

Vec2 GameBottomPanel::buttonPoint(ItemTag item) const {
    return widgetPoint(button(item), this);
}

Action GameBottomPanel::pulse() const {
    return barPulse(m_panelScale, 1.2f, 0.2f);
}

} // namespace hexpot
