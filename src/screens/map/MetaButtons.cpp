/*
 * Sets up the map's buttons that are not levels, and keeps their badges current. setUpMetaButtons
 * finds the widgets, closes the gaps that hidden ones leave, and binds touches through
 * bindMetaButton, which adds the click and bounce. It must run before tickOnlineReward and
 * Show_Popups, which use the pointers it stores. The tick counts down to the online reward and may
 * open it; Show_Popups moves the daily cycle on, then shows what that left.
 */
#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "screens/map/DailyCycle.h"
#include "screens/map/SelectLevel.h"
#include "services/Countdown.h"
#include "services/MusicManager.h"
#include "services/OnlineRewards.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

// Hidden, but two of them still lend their places to kColumnMoves.
constexpr std::array kUnusedWidgets{"Button_firstCharge", "Image_limit_first_charge", "Button_xianshi",
                                    "Button_Pets",        "Button_Level_reward",      "Image_level_rewad"};

/// A widget that moves into another's place, and a little lower. Each moves before the one whose place it takes.
struct ColumnMove {
    const char* widget;
    const char* toPlaceOf;
    float drop;
};
constexpr std::array<ColumnMove, 4> kColumnMoves{{
    {"Button_Limit", "Button_Login", 30},
    {"Image_limit", "Image_level_Login", 30},
    {"Button_Login", "Button_Level_reward", 10},
    {"Image_level_Login", "Image_level_rewad", 10},
}};

/// From the top left of the screen.
constexpr Vec2 kVideoButtonPlace{642, -314};

/// Dips below a scale twice and settles at it.
Action bounceTo(float scale, float beat) {
    // A press goes to 0.8 by way of 0.74, in three and a half beats of 0.132 seconds, about 0.46
    // in all.
    const float dip = scale - 0.06f;
    return sequence(scaleTo(beat / 2, dip), scaleTo(beat, scale), scaleTo(beat, dip), scaleTo(beat, scale));
}

void Btn_Click_on(Node* button) {
    // Ends what an earlier release left running, as its remaining steps would pull the scale back
    // to 1.
    button->stopAllActions();
    button->run(bounceTo(0.8f, 0.132f));
}

Action Deley_repeat(Node* button) {
    return call([button] { BubbleDataMgr::customAnimationPlay4(button); });
}

void Btn_Click_off(Node* button) {
    button->stopAllActions();
    // customAnimationPlay4 follows one second after the button has settled; a new press before
    // then cancels it.
    button->run(sequence(bounceTo(1, 0.088f), delay(1), Deley_repeat(button)));
}

} // namespace

void SelectLevel::setUpMetaButtons() {
    m_onlineButton = m_layout->widget("Button_Limit");
    m_onlineBadge = m_layout->widget("Image_limit");
    m_loginBadge = m_layout->widget("Image_level_Login");
    m_onlineCountdownLabel = m_layout->widget<Label>("CountDown_Limit");
    m_onlineCountdownLabel->setVisible(false);
    for (Widget* badge : {m_onlineBadge, m_loginBadge}) {
        badge->setVisible(false);
        turnSlowly(badge);
    }
    closeUpColumn();
    addVideoButton();
    bindMetaButton(m_layout->widget("magic_school"), &SelectLevel::touchBtnMagicSchoolLevel);
    bindMetaButton(m_layout->widget("Button_Login"), &SelectLevel::touchBtnLogIn);
    bindMetaButton(m_onlineButton, &SelectLevel::touchBtnLevelLimit);
}

void SelectLevel::closeUpColumn() {
    for (const char* name : kUnusedWidgets) {
        m_layout->widget(name)->setVisible(false);
    }
    for (const ColumnMove& move : kColumnMoves) {
        // A copy, so lowering it leaves the other widget where it is.
        Insets margin = m_layout->widget(move.toPlaceOf)->margin();
        margin.top += move.drop;
        m_layout->widget(move.widget)->setMargin(margin);
    }
}

void SelectLevel::addVideoButton() {
    m_videoButton = Button::create("newres/btn_video.png");
    m_videoButton->setName("Button_video");
    m_videoButton->setPosition(visibleSize().at({0, 1}) + kVideoButtonPlace);
    m_videoButton->setVisible(AdAdapter::hasAwardVideo());
    m_videoButton->setTouchHandler([](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) {
            AdAdapter::showAwardVideo(VideoType::Gold);
        }
    });
    addChild(m_videoButton);
    BubbleDataMgr::customAnimationIcon(m_videoButton);
}

void SelectLevel::bindMetaButton(Widget* button, void (SelectLevel::*action)()) {
    BubbleDataMgr::customAnimationIcon(button);
    button->setTouchHandler([this, action](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Began) {
            playSound(SoundTag::Click);
            Btn_Click_on(sender);
        } else if (type != TouchEventType::Moved) {
            // Ended and cancelled touches both restore the scale. The action runs on Ended alone,
            // so a touch that is called off has no other effect.
            Btn_Click_off(sender);
        }
        if (type == TouchEventType::Ended) {
            (this->*action)();
        }
    });
}

void SelectLevel::tickOnlineReward(float dt) {
    BubbleDataMgr& player = playerData();
    // Read before the subtraction, so the tick that passes zero still shows the label, and the
    // next one moves on to the reward.
    const bool isCounting = player.getItemTime() > 0;
    m_onlineCountdownLabel->setVisible(isCounting);
    if (isCounting) {
        player.setItemTime(player.getItemTime() - dt);
        // Cut to whole seconds: 59.9 shows as 59.
        m_onlineCountdownLabel->setText(Countdown(static_cast<TimeStamp>(player.getItemTime())).text());
        m_onlineBadge->setVisible(false);
        return;
    }
    const int reward = player.GetRewardItem();
    if (reward == kOnlineRewardUnset || reward == kOnlineRewardsDone) {
        m_onlineBadge->setVisible(false);
    } else if (!player.getShow_WinLayer() && claimOnlineAutoOpen()) {
        // Reached when the claim succeeds, which is not tried while getShow_WinLayer is true.
        // Without a claim the badge stays as it was.
        openOnlineReward();
        m_onlineBadge->setVisible(true);
    }
}

void SelectLevel::Show_Popups() {
    // First, because a new day can change the login day and restart the online rewards, both of
    // which are read below.
    advanceDailyCycle();
    const BubbleDataMgr& player = playerData();
    m_loginBadge->setVisible(!player.getDailyRewardFlag(player.getDailyDay()));
    m_onlineButton->setVisible(player.GetRewardItem() != kOnlineRewardsDone);
    m_layout->widget("Life_Light")->run(forever(sequence(fadeOut(0.5f), fadeIn(0.5f))));
}

} // namespace hexpot
