#pragma once

#include "screens/play_ui/LevelEndPopup.h"

namespace hexpot {

/// Closes a won level. Making it saves the result, so nothing is lost however the player leaves.
class WyxGameWin : public LevelEndPopup {
public:
    static WyxGameWin* createWin(int score, int stars, BubbleNum counts) {
        return make<WyxGameWin>(score, stars, counts);
    }
    WyxGameWin(int score, int stars, BubbleNum counts);

private:
    void touchBtnStart() override;

    void showStars(int stars);
    /// Plays the burst over a star.
    void Flower(Vec2 star);
    void shake();
    void updateScore();

    int m_score;
    /// What the label shows while it counts up.
    int m_showScore = 0;
    Label* m_scoreLabel;
    TaskHandle m_countUp;
};

} // namespace hexpot
