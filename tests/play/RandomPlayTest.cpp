// Reckless play on random boards that mix every kind of cell, with the audit after every volley.

#include <random>

#include "engine/core/Clock.h"
#include "play/PlayTest.h"
#include "screens/play_ui/GameRebirth.h"
#include "screens/play_ui/WyxGameWin.h"

namespace hexpot {
namespace {

// A draw picks each character equally often, so repeats are weights. Of the 24, R, G and B fill
// four each, which makes half of all cells coloured, and ^ comes twice as often as the other
// specials.
constexpr std::string_view kCells = "RRRRGGGGBBBB~^^S!*+@XMZ%";

class RandomPlayTest : public PlayTest, public testing::WithParamInterface<LevelMode> {
protected:
    // A number from 0 to count - 1, for a positive count. Each call uses up one draw, so adding,
    // removing or reordering calls changes the game that a seed produces.
    int below(int count) { return static_cast<int>(m_random() % count); }

    std::string randomBoard() {
        const bool wheel = GetParam() == LevelMode::Wheel;
        std::vector<std::string> rows;
        for (int row = 0; row < (wheel ? 7 : 12); ++row) {
            std::string& text = rows.emplace_back(22, ' ');
            // Positions are in half cells, so neighbours in a row are two apart. Ordinary rows
            // alternate between 11 cells from x = 0 and 10 from x = 1. The wheel is a hexagon with
            // rows of 4, 5, 6, 7, 6, 5 and 4 cells.
            const int inset = wheel ? std::abs(row - 3) + 1 : row % 2;
            for (int x = inset; x <= (wheel ? 14 : 20) - inset; x += 2) {
                text[x + (wheel ? 2 : 0)] = kCells[below(kCells.size())];
            }
        }
        if (wheel) {
            // The middle of the widest row: x = 7 in the range 1 to 13, shifted by the wheel's
            // margin of 2.
            rows[3][9] = 'O';
        } else if (GetParam() != LevelMode::Classic) {
            const char part = GetParam() == LevelMode::Hit ? 'F' : 'A';
            // Each pair is the centre of a hexagon of seven parts: three in its own row and two in
            // the rows above and below. Both rows are even, so x must be even too.
            for (const auto& [row, x] : {std::pair{2, 4}, {8, 14}}) {
                rows[row - 1][x - 1] = rows[row - 1][x + 1] = rows[row + 1][x - 1] = rows[row + 1][x + 1] = part;
                rows[row][x - 2] = rows[row][x] = rows[row][x + 2] = part;
            }
        }
        std::string board;
        for (const std::string& row : rows) {
            board += row + "\n";
        }
        return board;
    }

    bool isOver() const { return !layer().isPlaying() || layer().isGoalReached(); }

    /// Returns the final score.
    int playOut(unsigned seed) {
        // Indexed by the value of LevelMode, so the names have to stand in the order of its
        // enumerators.
        constexpr std::array kModes{"classic", "save", "wheel", "hit"};
        // Seeding comes before the first draw, so a run does not depend on the runs before it.
        m_random.seed(seed);
        Clock::get().set(std::chrono::seconds(1'750'000'000 + seed));
        unlockItems(99);
        const std::string board = randomBoard();
        SCOPED_TRACE("seed " + std::to_string(seed) + "\n" + board);
        const int level = driver.writeLevel(std::string("level 20: colours 3, shots 25, ") +
                                            kModes.at(static_cast<std::size_t>(GetParam())) + "\n" + board);
        // Braces evaluate their values from left to right, which keeps the order of these four
        // draws fixed.
        driver.enterLevel({level, static_cast<PotionNumber>(below(4)), below(2) == 0, below(2) == 0, below(2) == 0});
        driver.waitFor(
            "play", [this] { return layer().isPlaying(); }, 60);
        while (!isOver()) {
            for (int shots = 1 + below(3); shots > 0; --shots) {
                // The wait also ends when the level is over, since the launcher may then never be
                // ready again.
                driver.waitFor(
                    "the next shot", [this] { return layer().canAim() || isOver(); }, 30);
                if (below(6) == 0 && !isOver()) {
                    tapItem(kItemTags.at(below(3)));
                }
                if (!isOver()) {
                    driver.tapAt(driver.aimPoint(static_cast<float>(below(141) - 70)));
                }
            }
            EXPECT_NO_THROW(driver.settle());
        }
        driver.waitFor(
            "the result", [this] { return driver.find<WyxGameWin>() || driver.find<GameRebirth>(); }, 60);
        return layer().score();
    }

private:
    std::mt19937 m_random;
};

TEST_P(RandomPlayTest, EveryLevelStaysSoundAndEnds) {
    for (unsigned seed = 1; seed <= 12 && !HasFailure(); ++seed) {
        playOut(seed);
    }
}

TEST_P(RandomPlayTest, TheSameClockAndTouchesGiveTheSameScoreAndLeaveNothingBehind) {
    const auto playAndLeave = [this] {
        const int score = playOut(100);
        driver.showEmptyScene();
        driver.step(2);
        return std::pair{score, Node::liveCount()};
    };
    // Counted before the first run, so that nodes left behind by either run show up as a
    // difference.
    const int nodesBefore = Node::liveCount();
    const auto first = playAndLeave();
    EXPECT_EQ(first.second, nodesBefore);
    EXPECT_EQ(playAndLeave(), first);
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomPlayTest,
                         testing::Values(LevelMode::Classic, LevelMode::Save, LevelMode::Wheel, LevelMode::Hit));

} // namespace
} // namespace hexpot
