#pragma once

#include "services/Dialog.h"

namespace hexpot {

/// The day's four rewards for time spent in the game. The screen beneath it, map or play, runs the countdown.
/// It sets its own z.
class onlineLayer : public Dialog {
public:
    static onlineLayer* create() { return make<onlineLayer>(); }
    onlineLayer();

    void update(float dt) override;

private:
    void showRows();
    void showTaken(int reward);
    void showToCome(int reward);
    void showCountdown();
    Button* claimButton(int reward) const;

    void touchBtnSign0() { claim(1); }
    void touchBtnSign1() { claim(2); }
    void touchBtnSign2() { claim(3); }
    void touchBtnSign3() { claim(4); }
    void claim(int reward);
    void getProps(int reward);

    Layout* m_layout;
    Label* m_countdown;
    int m_shownReward;
    /// The countdown is shown running.
    bool m_countingDown = false;
};

} // namespace hexpot
