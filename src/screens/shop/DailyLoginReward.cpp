/*
 * Shows the login cards and pays out the one for the day it was given. One table names each card's
 * widgets and its gifts, so what is drawn and what is granted come from the same row. The
 * constructor draws all cards, then marks either the open reward or the taken one. A confirm
 * grants and records everything at once, tells the map, and only then hides the dialog, announces
 * the gifts one by one and closes.
 */
#include "screens/shop/DailyLoginReward.h"

#include <vector>

#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "screens/shop/Gifts.h"
#include "services/Effects.h"
#include "services/MapHost.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr const char* kGreyFolder = "UI_Layout/UI/dailyGray/";
constexpr int kTodayZ = 4;
constexpr float kSecondsPerTurn = 13;

struct CardKind {
    const char* greyPicture;
    const char* light;
    Vec2 lightPosition;
    /// From the confirm until the last popup has gone.
    float claimSeconds;
};

constexpr CardKind kSmallCard{"gray_reward_bg1.png", "UI_Layout/UI/show_curr_day.png", {95, 150}, kGiftInterval};
// The time has to outlast the start of the last gift's popup, two intervals after the first,
// because closing the dialog drops popups still waiting.
constexpr CardKind kWideCard{"gray_reward_bg2.png", "UI_Layout/UI/seven_light.png", {255, 125}, 6.2f};

struct CardGift {
    RewardPopupKind kind;
    const char* widget;
    const char* greyPicture;
};

struct DayCard {
    CardKind kind;
    const char* panel;
    const char* card;
    const char* checkMark;
    std::vector<CardGift> gifts;
};

// Day 1 is row 0. The table is built on the first call and kept, so the returned reference stays
// valid; a day outside 1 to 7 makes the lookup throw.
const DayCard& cardOf(int day) {
    using enum RewardPopupKind;
    // The widgets of days 1, 3 and 4 are not named for what they show.
    // clang-format off
    static const std::array<DayCard, kLoginDays> cards{{
        {kSmallCard, "Layer_one_day", "Image_one_day_bg", "Image_reward_one_uncheck",
         {{Rainbow, "Image_lava_ball", "rainbow_gray.png"}}},
        {kSmallCard, "Layer_two_day", "Image_two_day_bg", "Image_reward_two_uncheck",
         {{AddBall, "Image_add_ball", "add_ball_gray.png"}}},
        {kSmallCard, "Layer_three_day", "Image_three_day_bg", "Image_reward_three_uncheck",
         {{Lava, "Image_sprite_ball", "lava_gray.png"}}},
        {kSmallCard, "Layer_four_day", "Image_four_bg", "Image_reward_four_uncheck",
         {{Sprite, "Image_rainbow_ball", "sprite_gray.png"}}},
        {kSmallCard, "Layer_five_day", "Image_five_bg", "Image_reward_five_uncheck",
         {{Fire, "Image_firee_ball", "firee_gray.png"}}},
        {kSmallCard, "Layer_six_day", "Image_six_bg", "Image_reward_six_uncheck",
         {{Magic, "Image_magic_ball", "magic_gray.png"}}},
        {kWideCard, "Layer_seven_day", "Image_seven_bg", "Image_reward_seven1_uncheck",
         {{Magic, "Image_seven_magic", "magic_gray.png"},
          {AddBall, "Image_seven_add_ball", "add_ball_gray.png"},
          {Sprite, "Image_seven_sprite_ball", "sprite_gray.png"}}},
    }};
    // clang-format on
    return cards.at(static_cast<std::size_t>(day - 1));
}

bool isTaken(int day) {
    return playerData().getDailyRewardFlag(day);
}

std::string greyPicture(const char* name) {
    return std::string(kGreyFolder) + name;
}

} // namespace

DailyLoginReward::DailyLoginReward(int day) : m_day(day), m_layout(loadLayout("UI_Layout/DailyReward_1.json")) {
    setName("dailyReward");
    bindPulsingButton(m_layout->widget("Button_sign_confirm"), [this] { touchBtnConfirm(); });
    bindButton(m_layout->widget("Button_reward_close"), [this] { showLimit(); });
    for (int cardDay = 1; cardDay <= kLoginDays; ++cardDay) {
        showCard(cardDay);
    }
    // A taken day gets the grey button and no spinning light. The button stays bound, and
    // touchBtnConfirm turns the touch away.
    if (isTaken(m_day)) {
        showTakenButton();
    } else {
        showGou();
    }
}

void DailyLoginReward::showCard(int day) {
    const DayCard& card = cardOf(day);
    m_layout->widget(card.checkMark)->setVisible(isTaken(day));
    // Only days still to come turn grey. On day 4 that is 5 to 7, while an untaken day 2 keeps its
    // colours and merely lacks the check mark.
    if (day > m_day && !isTaken(day)) {
        m_layout->widget<Image>(card.card)->setPicture(greyPicture(card.kind.greyPicture));
        for (const CardGift& gift : card.gifts) {
            m_layout->widget<Image>(gift.widget)->setPicture(greyPicture(gift.greyPicture));
        }
    }
}

void DailyLoginReward::showGou() {
    const DayCard& card = cardOf(m_day);
    Widget* panel = m_layout->widget(card.panel);
    spin(addSprite(panel, card.kind.light, card.kind.lightPosition), kSecondsPerTurn);
    // The light is a child of the panel, so raising the panel lifts both above neighbours with a
    // lower order.
    panel->setZ(kTodayZ);
}

void DailyLoginReward::showTakenButton() {
    m_layout->widget<Image>("Image_confirm_text")->setPicture("UI_Layout/UI/dialog/sign_confirm_text_win_title.png");
    m_layout->widget<Button>("Button_sign_confirm")->setPictures(greyPicture("sign_confirm_text.png"));
}

void DailyLoginReward::touchBtnConfirm() {
    // The flag set further down makes a second touch end here, so the gifts are granted once.
    if (isTaken(m_day)) {
        return;
    }
    BubbleDataMgr& player = playerData();
    // All gifts are credited before the first popup, so leaving during the announcements costs the
    // player nothing.
    for (const CardGift& gift : cardOf(m_day).gifts) {
        grantGift(gift.kind);
    }
    player.SetRailyRewardState(RailyRewardState::kCollected);
    player.setDailyRewardFlag(m_day);
    player.setDailyLogicReward();
    // A reward taken on another day, after midnight or with the clock set back, belongs to the day that the dialog
    // offered: so the day after that one offers the next, and no day offers two.
    const TimeStamp now = BubbleDataMgr::getCalendarTime();
    const TimeStamp offeredDay = player.getDailyRewardTime();
    // Both directions are tested because a date that is not later may be an earlier day rather
    // than the same one.
    const bool isSameDay = !BubbleDataMgr::isLaterDay(now, offeredDay) && !BubbleDataMgr::isLaterDay(offeredDay, now);
    // Offered on Monday and confirmed after midnight, the stamp stays on Monday, so Tuesday still
    // counts as a later day. A stamp of 0 holds no day to keep, so the present time is stored.
    if (offeredDay == 0 || isSameDay) {
        player.setDailyRewardTime(now);
    }
    // With no map as host the reward is still granted and recorded.
    if (auto* map = host<MapHost>()) {
        map->setHieLogin();
    }
    announceGifts();
}

/// The dialog stays on, unseen, so that no other popup opens meanwhile, and so that these steps end when it does.
void DailyLoginReward::announceGifts() {
    setVisible(false);
    const DayCard& card = cardOf(m_day);
    // Popups go to the parent, since as children of this hidden dialog they would not be seen.
    announceGift(parent(), card.gifts.front().kind);
    // The first gift was announced at once, so the count starts at 1. On day 7 the second follows
    // after one interval and the third after two.
    for (std::size_t i = 1; i < card.gifts.size(); ++i) {
        scheduleOnce(static_cast<float>(i) * kGiftInterval,
                     [this, gift = card.gifts[i].kind] { announceGift(parent(), gift); });
    }
    run(sequence(delay(card.kind.claimSeconds), call([this] { showLimit(); })));
}

} // namespace hexpot
