// What the level may come to draw soon, from where it stands, for the textures' loader.

#include <algorithm>

#include "board/Bubble.h"
#include "data/BubbleDataMgr.h"
#include "play/Unlocks.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/QvGameSet.h"
#include "screens/shop/GetPropItem.h"
#include "services/OnlineRewards.h"
#include "services/ScreenTextures.h"

namespace hexpot {

void WyxGameScene::nameComingPictures() {
    const BubbleDataMgr& player = playerData();
    // The tip is to come until it opens, and then up until it closes.
    const bool tipIsAhead = m_tutorial || (m_tip && m_tip->parent());
    // The popup of what was given, by the gift or otherwise, stays until it is closed. The level's own children are
    // looked through only when they have changed, not in every step.
    if (m_popups_seen.changes != childrenChanges()) {
        m_popups_seen = {
            .changes = childrenChanges(),
            .reward = std::ranges::any_of(
                children(),
                [](const RefPtr<Node>& child) { return dynamic_cast<const GetPropItem*>(child.get()) != nullptr; }),
            .pause = childNamed("WyxPauseLayer") != nullptr,
        };
    }
    const bool rewardIsUp = m_gift_reward_coming || m_popups_seen.reward;
    const bool handsOver = m_unlock && !m_play_begun;
    const bool handsOverItem = handsOver && kUnlocks.at(static_cast<std::size_t>(*m_unlock)).item.has_value();
    const bool magicInQueue =
        std::ranges::any_of(m_shoot_vt, [](const Bubble* ball) { return ball->m_type == BallType::Magic; });
    // The magic ball that the opening hands over is loaded, aura and all, in the step in which it is granted.
    const bool handsOverMagic =
        handsOverItem && kUnlocks.at(static_cast<std::size_t>(*m_unlock)).item == ItemTag::Magic;
    const LevelMoment moment{
        .mode = m_level_data.m_mode,
        .isOpening = !m_play_begun,
        .isOver = m_level_over,
        .tip = tipIsAhead && !m_level_over ? m_tip_picture : std::string(),
        .handsOverItem = handsOverItem,
        .handsOverBooster = handsOver && !handsOverItem,
        .hasPotion = m_potion_red || m_potion_yellow || m_potion_blue,
        .bringsExtraBalls = m_use_add_ten,
        .bringsElf = m_use_sprite,
        .magicBallIsNear = magicInQueue || handsOverMagic || player.isWinLockMagic(),
        .pauseIsNear = m_settings->isOpen() || m_popups_seen.pause,
        .gift = {.isNear = onlineAutoOpenIsWithin(kGiftLeadSeconds),
                 .isOpen = m_gift && m_gift->parent(),
                 .rewardIsUp = rewardIsUp},
        .winIsNear = m_goal_reached,
        .lossIsNear = !m_goal_reached && (m_level_over || (m_play_begun && m_shoot_vt.empty())),
        .resultIsUp = m_result_shown,
    };
    if (m_named_moment == moment) {
        return;
    }
    const bool isFirst = !m_named_moment;
    m_named_moment = moment;
    loadLevelTextures(moment, m_board_sheets, isFirst);
}

} // namespace hexpot
