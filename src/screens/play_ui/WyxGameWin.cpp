/*
 * Records a won level, then celebrates it. The constructor writes the result and the returned life
 * to the player data before it starts any timer or animation, so the show can be cut short without
 * loss. Star bursts and the score's count-up then run on separate timers, each with its own
 * progress in a member.
 */
#include "screens/play_ui/WyxGameWin.h"

#include <algorithm>

#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

constexpr float kWinTuneSeconds = 6;

constexpr float kCountUpDelay = 1.5f;
constexpr float kCountUpInterval = 0.05f;
constexpr int kCountUpSteps = 15;

/// The layout's opening animation lands the stars at the same times.
constexpr std::array<float, kMaxStars> kBurstTimes{0.9f, 1.4f, 1.9f};
constexpr Vec2 kBurstOffset{0, 35};
constexpr int kBurstZ = 10;

void saveResult(int score, int stars) {
    BubbleDataMgr& player = playerData();
    const int level = player.getCurrentLv();
    // Score and stars are compared separately, so the saved bests may come from different runs.
    if (score > player.getLvScore(level)) {
        player.setLvScore(level, score);
    }
    if (stars > player.getLvStar(level)) {
        player.setLvStar(level, stars);
    }
    // Only a win on the level at the lock opens the next one; replaying an earlier level leaves
    // the lock alone.
    if (level == player.getLvLock()) {
        player.setShowMapLv(level);
        player.lvUnlock();
    }
}

/// Gives back the life that starting the level took.
void refundLife() {
    BubbleDataMgr& player = playerData();
    const int lives = player.getLife() + 1;
    player.setLife(lives);
    // The time stamp moves to now only when this life brings the count up to the maximum; below
    // that the earlier stamp stays.
    if (lives >= player.getMaxPower()) {
        player.setLastTime(BubbleDataMgr::getCurrentTime());
    }
}

} // namespace

WyxGameWin::WyxGameWin(int score, int stars, BubbleNum counts)
    : LevelEndPopup("UI_Layout/GameWin_1.json", counts, kWinTuneSeconds),
      m_starNum(stars),
      m_score(score),
      m_scoreStep(score / kCountUpSteps),
      m_scoreLabel(layout()->widget<Label>("Label_Score")) {
    saveResult(score, stars);
    refundLife();

    showStars();
    m_scoreLabel->setNumber(m_showScore);
    schedule(kCountUpInterval, [this](float) { updateScore(); });
    scheduleOnce(kCountUpDelay, [this] { updateState(); });
    layout()->playAnimation("Animation1", [this] { layout()->playAnimation("Animation3"); });
}

void WyxGameWin::touchBtnStart() {
    playerData().setWinWond(1);
    // The cap keeps a win on the last level from moving past it.
    playerData().setCurrentLv(std::min(playerData().getCurrentLv() + 1, kLastLevel));
    LevelEndPopup::touchBtnStart();
}

void WyxGameWin::showStars() {
    for (int i = 0; i < kMaxStars; ++i) {
        Widget* star = layout()->widget("star" + std::to_string(i + 1));
        star->setVisible(i < m_starNum);
        // Positions are stored for hidden stars too, so an index here is the star's number less
        // one. Flower takes them in order, which relies on the burst times ascending.
        m_starPos_vt.push_back(widgetPoint(star, this));
        if (i < m_starNum) {
            scheduleOnce(kBurstTimes[i], [this, i] {
                Flower();
                if (i > 0) {
                    shake();
                }
            });
        }
    }
}

void WyxGameWin::Flower() {
    playSound(SoundTag::WinStar);
    const ArmatureFile burst{"UI_XJ_Effect", "Particle/Win/UI_XJ_Effect.ExportJson"};
    removeAtNextEvent(addArmature(this, burst, 0, m_starPos_vt.at(m_flowerIndex++) + kBurstOffset, kBurstZ));
}

void WyxGameWin::shake() {
    const auto joltTo = [](float x) { return moveTo(0.05f, {x, 0}); };
    // The moves are absolute and end at x 0. Five of 0.05 seconds take 0.25, so a shake is over
    // before the next star lands 0.5 seconds later.
    run(sequence(joltTo(-20), joltTo(20), joltTo(-10), joltTo(10), joltTo(0)));
}

void WyxGameWin::updateScore() {
    if (m_scoreStarted && m_showScore < m_score) {
        // A score of 1000 gives a step of 66: fifteen ticks reach 990 and the sixteenth is capped
        // at 1000. A score below 15 gives a step of 0, which would never arrive, so it is shown at
        // once.
        m_showScore = m_scoreStep == 0 ? m_score : std::min(m_showScore + m_scoreStep, m_score);
        m_scoreLabel->setNumber(m_showScore);
    }
}

} // namespace hexpot
