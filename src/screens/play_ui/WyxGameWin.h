#pragma once

#include <vector>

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

    void showStars();
    /// Plays the burst over the next star.
    void Flower();
    void shake();
    void updateState() { m_scoreStarted = true; }
    void updateScore();

    int m_starNum;
    std::vector<Vec2> m_starPos_vt;
    /// The star that bursts next.
    std::size_t m_flowerIndex = 0;

    int m_score;
    /// What the label shows while it counts up.
    int m_showScore = 0;
    int m_scoreStep;
    bool m_scoreStarted = false;
    Label* m_scoreLabel;
};

} // namespace hexpot
