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

    void touchBtnSign(int reward);
    void getProps(int reward);

    Layout* m_layout;
    Label* m_countdown;
    int m_shownReward;
};

} // namespace hexpot
