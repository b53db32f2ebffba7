// The rainbow, fire and magic balls: loading one into the launcher, taking it out, and paying for it.

#include "board/Items.h"

#include <tuple>

#include "board/AlgorithmFunc.h"
#include "data/BubbleDataMgr.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/GameBottomPanel.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/Gold.h"
#include "services/MusicManager.h"
#include "services/Random.h"

namespace hexpot {
namespace {

// An item can be loaded from stock or, failing that, if the gold covers its price. The price table
// is indexed by the tag's value, so its order must follow ItemTag.
bool canLoad(ItemTag item) {
    return playerData().getItemNumByTag(item) > 0 ||
           canAfford(GameBottomPanel::m_itemGoldPrices.at(static_cast<std::size_t>(item)));
}

} // namespace

void WyxGameScene::init_Item_ui() {
    m_bottom_panel->update_item_number();
    for (const ItemTag item : kItemTags) {
        // The item is captured by value, because the loop variable is gone by the time a button is
        // touched.
        m_bottom_panel->button(item)->setTouchHandler(
            [this, item](Widget*, TouchEventType event) { Buy_ItemProp(item, event); });
    }
}

void WyxGameScene::Buy_ItemProp(ItemTag item, TouchEventType event) {
    // Input is also blocked while extra balls fly in, since those add to the same queue.
    if (event == TouchEventType::Ended && m_touch_on && !m_ball_flying && !m_input_blocked) {
        playSound(SoundTag::Click);
        Buy_GameLayer_itemProp(item, false);
    }
}

void WyxGameScene::Item_Buy_effect(ItemTag item) {
    // Passing true keeps a purchase from unloading an item ball of the same kind that is already
    // in the launcher.
    Buy_GameLayer_itemProp(item, true);
    m_bottom_panel->update_item_number();
}

// Decides what a request for an item does. With the rainbow loaded, a tap on rainbow takes it out
// again; a tap on fire swaps the ball if fire is in stock or affordable, and otherwise opens the
// offer.
void WyxGameScene::Buy_GameLayer_itemProp(ItemTag item, bool fromShop) {
    // A false from getItemIsLockByTag ends the request, so true marks an item that may be used.
    if (!playerData().getItemIsLockByTag(item) || m_shoot_vt.empty() || m_goal_reached) {
        return;
    }
    abandonAim();
    if (loadedItem() == item) {
        if (!fromShop) {
            back_use_item_ball();
        }
    } else if (!canLoad(item)) {
        m_buy_item = item;
        show_windows_buy_Gold();
    } else if (m_item_loaded) {
        exchangeItemBall(item);
    } else {
        Use_ball_item(item);
    }
}

void WyxGameScene::Use_ball_item(ItemTag item) {
    m_shoot_vt.emplace(m_shoot_vt.begin(), makeQueueBall(ballOf(item)));
    m_item_loaded = true;
    // The new front ball moves all the others back by one, and the ball that has lost its shown
    // place is hidden. There is none when the queue is short.
    if (Bubble* pushedOut = waitingBall(shownPlaces())) {
        pushedOut->setVisible(false);
    }
    moveQueueToSlots();
    presentItemBall();
    update_shoot_num();
}

// Changes the front ball in place, so the queue keeps its length and m_item_loaded stays true.
void WyxGameScene::exchangeItemBall(ItemTag item) {
    m_shoot_vt.front()->change_type(ballOf(item));
    presentItemBall();
}

void WyxGameScene::presentItemBall() {
    Bubble* ball = m_shoot_vt.front();
    playSound(SoundTag::BoosterAppears);
    putInSlot(ball, QueueSlot::Launcher);
    change_halo();
    // Calms all the buttons first, so that only the one of the loaded ball is scaled afterwards.
    Stop_item_action();
    m_bottom_panel->Scale_item(ball->m_type);
}

// Nothing has to be refunded, because loading takes neither stock nor gold. payForLoadedItem
// charges and clears m_item_loaded, after which this method does nothing.
void WyxGameScene::back_use_item_ball() {
    if (!std::exchange(m_item_loaded, false)) {
        return;
    }
    Stop_item_action();
    m_shoot_vt.front()->removeFromParent();
    m_shoot_vt.erase(m_shoot_vt.begin());
    advanceQueue();
    update_shoot_num();
}

// While m_item_loaded is true, the front of the queue must be the item ball; this method reads it
// without testing for an empty queue.
std::optional<ItemTag> WyxGameScene::loadedItem() const {
    return m_item_loaded ? itemOf(m_shoot_vt.front()->m_type) : std::nullopt;
}

bool WyxGameScene::check_noMoneyUseItem() const {
    return !m_item_loaded || AlgorithmFunc::check_noMoneyUseItem(m_shoot_vt.front()->m_type);
}

void WyxGameScene::payForLoadedItem() {
    const std::optional<ItemTag> item = loadedItem();
    if (!item) {
        return;
    }
    // Cleared only after loadedItem has been read, which would otherwise return nothing. Stock
    // goes before gold: a stock of 2 becomes 1 and costs no gold.
    m_item_loaded = false;
    if (const int stock = playerData().getItemNumByTag(*item); stock > 0) {
        playerData().setItemNumByTag(*item, stock - 1);
    } else {
        // No touch aims a ball that cannot be paid for.
        std::ignore = payGold(firingPrice(*item));
    }
    m_bottom_panel->update_item_number();
    Stop_item_action();
}

void WyxGameScene::Stop_item_action() {
    // Also restarts the idle hint, so the buttons do not shake right after an item was handled.
    m_item_shake_time = 0;
    for (const ItemTag item : kItemTags) {
        m_bottom_panel->Stop_item_action(m_bottom_panel->button(item));
    }
}

void WyxGameScene::lead_item() {
    if (m_goal_reached || m_item_hint_done || m_shoot_vt.empty() || std::ssize(m_shoot_vt) > m_item_hint_threshold) {
        return;
    }
    // Set before the choice, so the hint is used up even if both lists turn out empty. An empty
    // queue returns earlier and leaves it unused.
    m_item_hint_done = true;
    if (const std::vector<ItemTag> usable = AlgorithmFunc::ChooseYD_item_rand_vt(); !usable.empty()) {
        Buy_GameLayer_itemProp(randomElement(usable), false);
    } else if (const std::vector<ItemTag> unlocked = AlgorithmFunc::ChooseYD_item_rand_lock_vt(); !unlocked.empty()) {
        // Goes straight to loading, past the lock and price tests of Buy_GameLayer_itemProp.
        Use_ball_item(randomElement(unlocked));
    }
}

} // namespace hexpot
