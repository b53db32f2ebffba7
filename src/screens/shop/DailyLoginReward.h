#pragma once

#include "services/Dialog.h"

namespace hexpot {

/// How today's login reward stands, as the player data holds it.
namespace RailyRewardState {
constexpr int kWaiting = 1;
constexpr int kCollected = 2;
} // namespace RailyRewardState

/// The seven cards of the login reward, and the button that takes today's. The map decides which day it is.
class DailyLoginReward : public Dialog {
public:
    /// The day is 1 to 7.
    static DailyLoginReward* createReward(int day) { return make<DailyLoginReward>(day); }
    explicit DailyLoginReward(int day);

private:
    void showCard(int day);
    void showGou();
    void showTakenButton();

    void touchBtnConfirm();
    void announceGifts();
    /// Closes the dialog.
    void showLimit() { removeFromParent(); }

    int m_day;
    Layout* m_layout;
};

} // namespace hexpot
