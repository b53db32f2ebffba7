// Every dialog that the map opens, but for the gate's.

#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "screens/map/Gates.h"
#include "screens/map/LockLevel.h"
#include "screens/map/SelectLevel.h"
#include "screens/map/StartLevel.h"
#include "screens/play_ui/QvGameSet.h"
#include "screens/shop/BuyJinbi.h"
#include "screens/shop/DailyLoginReward.h"
#include "screens/shop/GetPropItem.h"
#include "screens/shop/Gifts.h"
#include "screens/shop/MagicLock.h"
#include "screens/shop/MagicSchool.h"
#include "screens/shop/PowerLayer.h"
#include "screens/shop/onlineLayer.h"
#include "services/ZOrder.h"

namespace hexpot {

// A request is dropped, not queued, unless the map is running with no start dialog open, so a
// double tap cannot stack two. The level must also be one the avatar has reached: with
// m_shownMapLevel 7 and m_unlockedLevel 8, level 8 is refused until the avatar gets there. Only
// the highest unlocked level is checked for a closed gate before it.
void SelectLevel::Show_StartLevelByLevel(int level) {
    if (!isRunning() || openDialog<StartDialog>() || level < kFirstLevel || level > m_shownMapLevel ||
        (level == m_unlockedLevel && closedGateBefore(level))) {
        return;
    }
    // Stored before the dialog exists, so showBaoLevel can later reopen the same level.
    playerData().setCurrentLv(level);
    if (playerData().isLockMagic()) {
        addChild(LockLevel::createLevel(level), MapZ::kDialog);
    } else {
        addChild(StartLevel::createLevel(level), MapZ::kDialog);
    }
}

void SelectLevel::showBaoLevel() {
    const int current = playerData().getCurrentLv();
    // A current level of 0 means none has been chosen, and the avatar's level stands in for it.
    Show_StartLevelByLevel(current == 0 ? m_shownMapLevel : current);
}

void SelectLevel::addSettingsPanel() {
    addChild(QvGameSet::create());
}

void SelectLevel::showWindowBuyGold() {
    addChild(BuyJinbi::createBuy(), MapZ::kGoldShop);
}

void SelectLevel::online_geprops() {
    // Tells loadAhead that the reward is coming while no popup exists yet. Once the popup is a
    // child of the map, openDialog finds it and the flag is no longer needed.
    m_giftRewardComing = true;
    run(sequence(delay(kGiftInterval), call([this] {
                     m_giftRewardComing = false;
                     addChild(GetPropItem::CreateProps(RewardPopupKind::Sprite, 1), MapZ::kReward);
                 })));
}

void SelectLevel::openWorkshop() {
    if (!openDialog<MagicSchool>()) {
        addChild(MagicSchool::create(), MapZ::kDialog);
    }
}

void SelectLevel::openOnlineReward() {
    addChild(onlineLayer::create(), MapZ::kReward);
}

void SelectLevel::touchBtnMagicSchoolLevel() {
    AdAdapter::showInters();
    if (m_unlockedLevel < kPotionUnlockLevel) {
        addChild(MagicLock::create(), MapZ::kDialog);
    } else {
        openWorkshop();
    }
}

void SelectLevel::touchBtnLogIn() {
    AdAdapter::showInters();
    addChild(DailyLoginReward::createReward(playerData().getDailyDay()), MapZ::kDialog);
}

void SelectLevel::touchBtnLevelLimit() {
    if (playerData().GetRewardItem() != kOnlineRewardsDone) {
        AdAdapter::showInters();
        openOnlineReward();
    }
}

void SelectLevel::touchBtnAddLife() {
    // This compares the player's stored lives, not m_shownLives, with the maximum; at or above it
    // the tap does nothing.
    if (playerData().getLife() < m_maxLives) {
        addChild(PowerLayer::CreatePower(), MapZ::kDialog);
    }
}

} // namespace hexpot
