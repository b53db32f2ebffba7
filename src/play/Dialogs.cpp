// Every dialog that the play layer opens.

#include "app/host/AdAdapter.h"
#include "board/AlgorithmFunc.h"
#include "engine/input/Input.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/BuyPropItem.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/NBGuideLayer.h"
#include "screens/play_ui/QvGameSet.h"
#include "screens/play_ui/WyxGameOver.h"
#include "screens/play_ui/WyxGameWin.h"
#include "screens/play_ui/WyxPauseLayer.h"
#include "screens/shop/GetPropItem.h"
#include "screens/shop/Gifts.h"
#include "screens/shop/onlineLayer.h"
#include "services/ZOrder.h"

namespace hexpot {

// Of the two values of setCannotouch, enableSettingsPanel passes true and disableSettingsPanel
// false, so the panel starts out disabled here. This must run before either of them, since both
// use m_settings without a null test.
void WyxGameScene::addSettingsPanel() {
    m_settings = QvGameSet::create();
    m_settings->m_inGame = true;
    m_settings->setCannotouch(false);
    addChild(m_settings, PlayZ::kSettings);
}

void WyxGameScene::enableSettingsPanel() {
    m_settings->setCannotouch(true);
}

void WyxGameScene::disableSettingsPanel() {
    m_settings->close();
    m_settings->setCannotouch(false);
}

// The other dialogs here go through this method; only the settings panel is added directly.
void WyxGameScene::openDialog(Node* dialog, int z) {
    // A finger that is holding the pause button would otherwise pause the level under the dialog.
    Input::get().cancelTouches();
    // The aim goes before the dialog is added, so that no half-made shot stays behind it.
    abandonAim();
    addChild(dialog, z);
    // It may pause the level, whose steps then name nothing until it closes.
    nameComingPictures();
}

void WyxGameScene::game_pause() {
    AdAdapter::showInters();
    WyxPauseLayer* pause = WyxPauseLayer::create();
    pause->setName("WyxPauseLayer");
    openDialog(pause, PlayZ::kPause);
}

// The returned guide already belongs to the scene, and it learns its tip only after it has been
// added.
Node* WyxGameScene::openTutorial(LeadType tip) {
    NBGuideLayer* guide = NBGuideLayer::create();
    openDialog(guide, PlayZ::kTutorial);
    guide->setLeadType(tip);
    return guide;
}

// Offers whatever m_buy_item holds, so the caller sets that first, as Buy_GameLayer_itemProp does.
void WyxGameScene::show_windows_buy_Gold() {
    openDialog(BuyPropItem::createBuy(m_buy_item), PlayZ::kOffer);
}

void WyxGameScene::openOnlineReward() {
    onlineLayer* gift = onlineLayer::create();
    m_gift = gift;
    openDialog(gift, PlayZ::kReward);
}

void WyxGameScene::online_geprops() {
    // Stays true for the whole kGiftInterval wait and falls just before the popup opens, so other
    // code can tell that a reward is still on its way.
    m_gift_reward_coming = true;
    run(sequence(delay(kGiftInterval), call([this] {
                     m_gift_reward_coming = false;
                     openDialog(GetPropItem::CreateProps(RewardPopupKind::Sprite, 1), PlayZ::kReward);
                 })));
}

void WyxGameScene::delay_show_rebirth() {
    openDialog(GameRebirth::createBuy(AlgorithmFunc::GetBubbleNum(m_pot_counts, false)), PlayZ::kOffer);
}

void WyxGameScene::openWinLayer(BubbleNum counts) {
    // Set before openDialog, so that whatever runs inside that call already sees the result as
    // shown.
    m_result_shown = true;
    openDialog(WyxGameWin::createWin(m_score, m_stars, counts), PlayZ::kLevelEnd);
}

// The counts are either fresh ones from show_gameover or those that cancle_rebirth saved for
// show_gamelost.
void WyxGameScene::openFailedLayer(BubbleNum counts) {
    m_result_shown = true;
    openDialog(WyxGameOver::createOver(counts), PlayZ::kLevelEnd);
}

} // namespace hexpot
