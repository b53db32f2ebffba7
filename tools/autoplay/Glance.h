#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/GameTypes.h"
#include "driver/game/Aiming.h"
#include "play/BoardMap.h"

namespace hexpot::autoplay {

/// What a shot is expected to do.
struct Prospect {
    /// Roughly in bubbles removed. Those near the goal count for more, and a ball that merely sticks for less than 0.
    float worth = 0;
    /// Something pops, falls or goes off at once.
    bool clears = false;
    bool nearsGoal = false;
};

/// The board as a player sees it: without the rows above the screen, and without the colours under clouds.
/// All judgement of shots is made on this copy, so nothing hidden can sway it.
class Glance {
public:
    explicit Glance(const WyxGameScene& layer);

    /// Whether the cell that would stop the ball is on the screen.
    bool shows(const Landing& landing) const;
    /// Only for a landing that it shows.
    Prospect judge(BallType ball, const Landing& landing) const;

private:
    /// Places in `m_cells`.
    using Indices = std::vector<int>;

    struct Cell {
        Vec2 place;
        BallType type;
        std::optional<BallType> bossColour;
        /// An anchor, or a cell that may hang from something out of sight.
        bool holds;
        Indices neighbours{};
        float weight = 0;
        /// The worth of popping its group, which a ball of another colour beside it puts further off.
        float promise = 0;
    };

    Indices cellsBeside(Vec2 place) const;
    bool isGoal(Vec2 place, BallType type) const;
    float weightAt(Vec2 place) const;

    /// Those of the seeds that are of the type, and all of that type that are joined to them.
    Indices groupOf(BallType type, const Indices& seeds) const;
    Indices rowOf(int cell) const;
    Indices matchedBy(BallType ball, const Indices& touched, int hit) const;
    /// What the cells take with them when a ball touches them.
    Indices setOffBy(BallType ball, const Indices& touched) const;
    /// Of taking the cells away, with all that then falls.
    Prospect removalOf(const Indices& cells) const;
    /// The launcher deals only the colours that are on the board.
    bool wantsAbsentColour(const Cell& cell) const;
    float worthOfSticking(BallType ball, Vec2 place, const Indices& touched) const;

    LevelMode m_mode;
    std::vector<Cell> m_cells;
    std::map<GridKey, int> m_indices;
    /// Where the animals and the boss that is awake stand on the board.
    std::vector<Vec2> m_targets;
};

} // namespace hexpot::autoplay
