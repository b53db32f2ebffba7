#pragma once

#include <string>

#include "board/Items.h"
#include "screens/play_ui/GameBottomPanel.h"
#include "services/Sounds.h"
#include "support/LevelTest.h"

namespace hexpot {

/// The picture of so many full rows, of which the first is a long one.
inline std::string rowsOf(char cell, int rows) {
    std::string board;
    for (int row = 0; row < rows; ++row) {
        board += std::string(row % 2, ' ');
        for (int column = row % 2; column < 11; ++column) {
            board += {cell, ' '};
        }
        board += '\n';
    }
    return board;
}

/// Plays small boards as level 20, which has no tip and keeps its colours where the picture puts them.
class PlayTest : public LevelTest {
protected:
    using enum BallType;

    void play(const std::string& board, const std::string& rules = "", LevelStart choices = {}) {
        driver.startLevel("level 20: colours 5 " + rules + "\n" + board, choices);
        driver.settle();
        driver.forgetSounds();
    }

    WyxGameScene& layer() const { return driver.layer(); }
    int heard(SoundTag sound) const { return driver.timesPlayed(soundFile(sound)); }
    int shotsShown() const { return std::stoi(driver.widget<Label>("AtlasLabel_ball_number")->text()); }

    int cellsOf(BallType type) const {
        return static_cast<int>(layer().board().select([type](const Bubble& c) { return c.m_type == type; }).size());
    }
    /// Without the ceiling.
    int cellCount() const { return static_cast<int>(layer().board().size()) - cellsOf(CeilingAnchor); }

    /// Shoots into a place, and returns the points scored before anything could reach a bat or a pot.
    int pointsFor(BallType type, int column, int row) {
        const int before = layer().score();
        driver.loadLauncher(type);
        driver.fireAndLand(driver.angleInto(column, row));
        driver.step(3);
        const int points = layer().score() - before;
        driver.settle();
        return points;
    }

    /// A shot that scores nothing, as long as the board has no violet.
    void shootBlank(float angle) {
        driver.loadLauncher(Violet);
        driver.shoot(angle);
    }

    static void unlockItems(int stock) {
        playerData().setWinLockRain(true);
        playerData().setWinLockFire(true);
        playerData().setWinLockMagic(true);
        for (const ItemTag item : kItemTags) {
            playerData().setItemNumByTag(item, stock);
        }
    }
    void tapItem(ItemTag item) { driver.tap(driver.find<GameBottomPanel>()->button(item)); }
};

} // namespace hexpot
