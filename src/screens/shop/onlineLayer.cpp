/*
 * Shows the timed rewards as rows and lets the player take the one whose turn it is. The saved
 * reward number splits the rows: earlier ones are stamped as taken, later ones are greyed, and the
 * current one carries the countdown. update keeps that countdown going, and a tap passes through
 * claim, which checks the saved state, to getProps, which advances it, gives the gift and closes
 * the dialog. The rows are thus never redrawn for the next reward while the dialog is open.
 */
#include "screens/shop/onlineLayer.h"

#include "data/BubbleDataMgr.h"
#include "screens/shop/Gifts.h"
#include "services/Countdown.h"
#include "services/Effects.h"
#include "services/MapHost.h"
#include "services/PlayHost.h"
#include "services/Widgets.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr const char* kLitButton = "UI_Layout/UI/dialog/online_get_button.png";
constexpr const char* kGreyButton = "UI_Layout/UI/dialog/online_get_button_gray.png";
constexpr Vec2 kStampShift{20, 0};
constexpr float kCountdownX = 216;

struct RewardRow {
    RewardPopupKind gift;
    /// Seconds from taking this reward to the next. The rows' pictures state them.
    float nextWait;
    float countdownY;
    /// Ends the names of the row's item and amount widgets.
    const char* suffix;
    // The first row is never still to come, and has neither.
    const char* greyItem;
    const char* greyWait;
};

// A row's wait leads to the row after it: 1200 seconds make 20 minutes from the first reward to
// Lava, and 2700 make 45 from Lava to Sprite.
constexpr std::array<RewardRow, 4> kRows{{
    {RewardPopupKind::AddBall, 1200, 770, "1", nullptr, nullptr},
    {RewardPopupKind::Lava, 2700, 570, "2", "UI_Layout/UI/Prop/gray_lava.png", "UI_Layout/UI/gray/time_gray_20.png"},
    {RewardPopupKind::Sprite, 3600, 370, "3", "UI_Layout/UI/Prop/gray_sprite.png",
     "UI_Layout/UI/gray/time_gray_45.png"},
    {RewardPopupKind::AddBall, 5400, 170, "4_2", "UI_Layout/UI/Prop/gray_Sprite_and_add.png",
     "UI_Layout/UI/gray/time_gray_60.png"},
}};
constexpr int kLastReward = kOnlineRewardsDone - 1;

const RewardRow& rowOf(int reward) {
    // at() throws for a reward outside the table, so callers must keep to the range from
    // kFirstOnlineReward to kLastReward.
    return kRows.at(static_cast<std::size_t>(reward - kFirstOnlineReward));
}

bool isDue() {
    return playerData().getItemTime() <= 0;
}

} // namespace

onlineLayer::onlineLayer()
    : m_layout(loadLayout("UI_Layout/OnLine_1.json")),
      m_countdown(m_layout->widget<Label>("time_fnt")),
      m_shownReward(playerData().GetRewardItem()) {
    setName("onlineLayer");
    setZ(PlayZ::kReward);
    bindButton(m_layout->widget("Button_close"), [this] { removeFromParent(); });
    bindPulsingButton(claimButton(1), [this] { touchBtnSign0(); });
    bindPulsingButton(claimButton(2), [this] { touchBtnSign1(); });
    bindPulsingButton(claimButton(3), [this] { touchBtnSign2(); });
    bindPulsingButton(claimButton(4), [this] { touchBtnSign3(); });
    // Once the rewards are done no row is current. The range check keeps rowOf from throwing, and
    // the countdown is not started.
    if (m_shownReward >= kFirstOnlineReward && m_shownReward <= kLastReward) {
        showRows();
        scheduleUpdate();
    }
}

void onlineLayer::update(float /*dt*/) {
    // Testing m_countingDown as well gives one more pass after the time runs out, which hides the
    // label and lights the button. After that, frames cost nothing until a wait begins again.
    if (m_countingDown || !isDue()) {
        showCountdown();
    }
}

Button* onlineLayer::claimButton(int reward) const {
    return m_layout->widget<Button>("Button_get_reward" + std::to_string(reward));
}

void onlineLayer::showRows() {
    for (int reward = kFirstOnlineReward; reward < m_shownReward; ++reward) {
        showTaken(reward);
    }
    for (int reward = m_shownReward + 1; reward <= kLastReward; ++reward) {
        showToCome(reward);
    }
    m_countdown->setPosition({kCountdownX, rowOf(m_shownReward).countdownY});
    showCountdown();
}

void onlineLayer::showTaken(int reward) {
    Button* button = claimButton(reward);
    button->setVisible(false);
    // The stamp goes on the button's parent, where the button's position is valid and hiding the
    // button does not hide the stamp.
    addSprite(button->parent(), "UI_Layout/UI/dialog/Onlien_has_get.png", button->position() + kStampShift);
}

void onlineLayer::showToCome(int reward) {
    // showRows calls this only for rewards after the current one, so the first row's null pictures
    // are never used.
    const RewardRow& row = rowOf(reward);
    const std::string suffix = row.suffix;
    claimButton(reward)->setPictures(kGreyButton);
    m_layout->widget<Image>("Image_get_prop" + suffix)->setPicture(row.greyItem);
    m_layout->widget<Image>("Image_show_num" + suffix)->setPicture("UI_Layout/UI/gray/online_add.png");
    m_layout->widget<Image>("Image_time_text" + std::to_string(reward))->setPicture(row.greyWait);
}

void onlineLayer::showCountdown() {
    m_countingDown = !isDue();
    m_countdown->setVisible(m_countingDown);
    m_countdown->setText(Countdown(static_cast<TimeStamp>(playerData().getItemTime())).text());
    claimButton(m_shownReward)->setPictures(m_countingDown ? kGreyButton : kLitButton);
}

void onlineLayer::claim(int reward) {
    // Every row's button has a handler whatever its picture, so this check is what turns away taps
    // on rows that are taken, still to come or not yet due.
    if (isDue() && playerData().GetRewardItem() == reward) {
        getProps(reward);
    }
}

void onlineLayer::getProps(int reward) {
    const RewardRow& row = rowOf(reward);
    BubbleDataMgr& player = playerData();
    // The saved number moves on before anything is given, so a second tap on the same row fails
    // the check in claim.
    player.SetRewardItem(reward + 1);
    player.setItemTime(row.nextWait);
    player.setOnlineTime(row.nextWait);
    grantGift(row.gift);
    // The popup goes on the parent because this dialog is removed below and would take the popup
    // with it.
    announceGift(parent(), row.gift);

    // The last reward is a pair: the row's AddBall, granted above, and a Sprite added here. The
    // popup announces only the row's gift.
    if (reward == kLastReward) {
        grantGift(RewardPopupKind::Sprite);
        if (auto* play = host<PlayHost>()) {
            play->online_geprops();
        } else if (auto* map = host<MapHost>()) {
            map->online_geprops();
        }
    }
    player.setShowFlag();
    player.setDailyLogicReward();
    player.setOnLine();
    removeFromParent();
}

} // namespace hexpot
