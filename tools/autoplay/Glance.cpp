/*
 * Copies the visible part of the board and estimates from it what a shot is worth. The constructor
 * gathers the cells, links neighbours, and gives each cell a weight and each coloured cell a
 * promise. judge() then collects what the ball would match or set off: if there is anything,
 * removalOf() adds up the weights of those cells and of all that falls with them; if not,
 * worthOfSticking() rates the ball as an obstacle or as half of a future match. Nothing changes
 * after construction, so one Glance can judge many shots.
 */
#include "autoplay/Glance.h"

#include <algorithm>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"

namespace hexpot::autoplay {
namespace {

using enum BallType;

// Not counting the ball.
constexpr std::size_t kCellsToMatch = 2;
constexpr std::size_t kZombiesToBurst = 4;

// Worths, in plain bubbles.
constexpr float kGoalWeight = 6;
/// What a cell beside a target adds; it fades with the distance.
constexpr float kNearTargetWeight = 3;
constexpr float kAddThreeWeight = 8;
// Above 0, so it beats a ball that sticks unpaired, yet below the weight of at least 1 that each
// removed cell brings.
constexpr float kFeedingWorth = 0.2f;
/// A ball of the wrong colour gives a boss another.
constexpr float kRecolouringWorth = 10;

// Shares of a group's worth.
/// For a single cell, which takes two balls to pop.
constexpr float kSingleShare = 0.4f;
/// For making a pair, which the next ball of its colour pops.
constexpr float kPairShare = 0.45f;
constexpr float kCoveringShare = 0.15f;

void append(std::vector<int>& list, const std::vector<int>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

Glance::Glance(const WyxGameScene& layer) : m_mode(layer.levelData().m_mode) {
    const bool onWheel = m_mode == LevelMode::Wheel;
    for (const Bubble* bubble : layer.board().cells()) {
        const Vec2 point = AlgorithmFunc::Enter_pos_Back_pos(bubble->m_point);
        // Reaches 0 when the bubble's lower edge is level with the top of the playfield, that is,
        // when none of it shows.
        const float headroom = playfieldTop() + ballRadius() - layer.fromBoard(point).y;
        if (headroom <= 0) {
            continue;
        }
        m_indices.emplace(gridKey(bubble->m_point), m_cells.size());
        // Off the wheel, the highest visible row counts as held, since what it hangs from may be
        // out of sight. On the wheel only anchors hold.
        m_cells.push_back({bubble->m_point, bubble->isClouded() ? CloudedColour : bubble->m_type, bubble->m_boss_colour,
                           isAnchor(bubble->m_type) || (!onWheel && headroom <= rowPitch())});
        if (bubble->m_type == Animal || bubble->m_boss_colour) {
            m_targets.push_back(point);
        }
    }
    // The order of the passes matters: neighbours and weights need the complete m_indices and
    // m_targets, and the promises below need the neighbours and weights of all cells.
    for (Cell& cell : m_cells) {
        cell.neighbours = cellsBeside(cell.place);
        cell.weight = cell.type == AddThree ? kAddThreeWeight : weightAt(cell.place);
    }
    for (int index = 0; index < std::ssize(m_cells); ++index) {
        if (isColour(m_cells[index].type)) {
            const Indices group = groupOf(m_cells[index].type, {index});
            // For plain cells of weight 1 from which nothing hangs, a pair promises 2 and a lone
            // cell 0.4.
            m_cells[index].promise = removalOf(group).worth * (group.size() < kCellsToMatch ? kSingleShare : 1);
        }
    }
}

bool Glance::shows(const Landing& landing) const {
    return m_indices.contains(gridKey(landing.hit->m_point));
}

Prospect Glance::judge(BallType ball, const Landing& landing) const {
    const int hit = m_indices.at(gridKey(landing.hit->m_point));
    if (m_cells[hit].type == BlackHole) {
        return {kFeedingWorth};
    }
    const Indices touched = cellsBeside(landing.place);
    Indices taken = matchedBy(ball, touched, hit);
    // A cell may now be listed twice. That does no harm, because removalOf() marks cells by index
    // and counts each once.
    append(taken, setOffBy(ball, touched));
    return taken.empty() ? Prospect{worthOfSticking(ball, landing.place, touched)} : removalOf(taken);
}

Glance::Indices Glance::cellsBeside(Vec2 place) const {
    Indices found;
    for (const Vec2 beside : AlgorithmFunc::GetRoundPosVt(place)) {
        if (const auto entry = m_indices.find(gridKey(beside)); entry != m_indices.end()) {
            found.push_back(entry->second);
        }
    }
    return found;
}

bool Glance::isGoal(Vec2 place, BallType type) const {
    switch (m_mode) {
    case LevelMode::Classic:
        return place.y == 0;
    case LevelMode::Wheel:
        return AlgorithmFunc::Check_is_round({}, place);
    default:
        return type == Animal || type == Boss;
    }
}

float Glance::weightAt(Vec2 place) const {
    const auto entry = m_indices.find(gridKey(place));
    // An empty place, such as the one where a ball would land, has no type. Blue serves, because
    // isGoal() asks only about Animal and Boss.
    if (isGoal(place, entry == m_indices.end() ? Blue : m_cells[entry->second].type)) {
        return kGoalWeight;
    }
    const Vec2 point = AlgorithmFunc::Enter_pos_Back_pos(place);
    float nearness = 0;
    for (const Vec2 target : m_targets) {
        nearness = std::max(nearness, cellSize() / target.distance(point));
    }
    // With the nearest target two cell sizes away, nearness is 0.5 and the weight 1 + 3 * 0.25 =
    // 1.75; at one cell size it is 4.
    return 1 + kNearTargetWeight * nearness * nearness;
}

Glance::Indices Glance::groupOf(BallType type, const Indices& seeds) const {
    Indices group;
    const auto join = [&](int cell) {
        if (m_cells[cell].type == type && std::ranges::find(group, cell) == group.end()) {
            group.push_back(cell);
        }
    };
    std::ranges::for_each(seeds, join);
    // The group is its own work list and grows during the loop, so it is walked by index:
    // push_back may invalidate iterators.
    for (std::size_t next = 0; next < group.size(); ++next) {
        std::ranges::for_each(m_cells[group[next]].neighbours, join);
    }
    return group;
}

Glance::Indices Glance::rowOf(int cell) const {
    Indices row;
    for (const auto& [key, index] : m_indices) {
        if (m_cells[index].place.y == m_cells[cell].place.y) {
            row.push_back(index);
        }
    }
    return row;
}

// The first rule that applies wins. Magic clears the row of the cell that was hit, not of the
// landing place, and Rainbow takes even single cells. Zombies count only when the ball's own
// colour makes no match.
Glance::Indices Glance::matchedBy(BallType ball, const Indices& touched, int hit) const {
    if (ball == Magic) {
        return rowOf(hit);
    }
    if (ball == Fire || ball == Lava) {
        return touched;
    }
    if (ball == Rainbow) {
        Indices all;
        for (int colour = 0; colour < kColourCount; ++colour) {
            append(all, groupOf(static_cast<BallType>(colour), touched));
        }
        return all;
    }
    if (Indices group = groupOf(ball, touched); group.size() >= kCellsToMatch) {
        return group;
    }
    const Indices horde = groupOf(Zombie, touched);
    return horde.size() >= kZombiesToBurst ? horde : Indices{};
}

Glance::Indices Glance::setOffBy(BallType ball, const Indices& touched) const {
    Indices taken;
    // Effects do not chain: a bomb caught by another bomb or by lightning is removed without
    // adding its own neighbours.
    for (const int index : touched) {
        const Cell& cell = m_cells[index];
        if (cell.type == Lightning) {
            append(taken, rowOf(index));
        } else if (cell.type == Bomb) {
            taken.push_back(index);
            append(taken, cell.neighbours);
        } else if (cell.type == AddThree) {
            taken.push_back(index);
        } else if (cell.bossColour == ball) {
            // A cell without a boss colour never gets here, since an empty optional equals no
            // ball.
            append(taken, groupOf(Boss, {index}));
        }
    }
    return taken;
}

// Every cell starts as falling. Those taken are marked first, then a flood from the holding cells
// marks what stays, and it cannot pass through a taken cell. If A holds, B hangs from A and C from
// B, then taking B leaves A and drops C, so the worth is the weights of B and C.
Prospect Glance::removalOf(const Indices& cells) const {
    enum class Fate : char { Falls, Taken, Stays };
    std::vector<Fate> fates(m_cells.size(), Fate::Falls);
    for (const int index : cells) {
        // Of the anchors, only a boss that is awake can be taken.
        if (!isAnchor(m_cells[index].type) || m_cells[index].bossColour) {
            fates[index] = Fate::Taken;
        }
    }
    Indices open;
    const auto keep = [&](int index) {
        if (fates[index] == Fate::Falls) {
            fates[index] = Fate::Stays;
            open.push_back(index);
        }
    };
    for (int index = 0; index < std::ssize(m_cells); ++index) {
        if (m_cells[index].holds) {
            keep(index);
        }
    }
    for (std::size_t next = 0; next < open.size(); ++next) {
        std::ranges::for_each(m_cells[open[next]].neighbours, keep);
    }

    Prospect prospect{.clears = true};
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        if (fates[index] != Fate::Stays) {
            prospect.worth += m_cells[index].weight;
            // The exact comparison works because weightAt() returns this very constant for a goal.
            prospect.nearsGoal |= m_cells[index].weight == kGoalWeight;
        }
    }
    return prospect;
}

bool Glance::wantsAbsentColour(const Cell& cell) const {
    return cell.bossColour && std::ranges::find(m_cells, *cell.bossColour, &Cell::type) == m_cells.end();
}

float Glance::worthOfSticking(BallType ball, Vec2 place, const Indices& touched) const {
    if (std::ranges::any_of(touched, [this](int index) { return wantsAbsentColour(m_cells[index]); })) {
        return kRecolouringWorth;
    }
    const bool infected = !groupOf(Zombie, touched).empty();
    float paired = 0;
    float covered = 0;
    for (const int index : touched) {
        const Cell& cell = m_cells[index];
        if (cell.type == ball && !infected) {
            // A touched cell of the ball's colour is alone here, or the shot would have been a
            // match. Its promise was cut to the single share, and dividing restores the full
            // worth: 0.4 becomes 1, of which the pair earns 0.45.
            paired = cell.promise / kSingleShare;
        } else {
            // Only the most promising covered cell counts. Covering a group that promises 2 costs
            // 0.15 * 2 = 0.3.
            covered = std::max(covered, cell.promise);
        }
    }
    // A ball in a pair leaves again with it.
    return (paired > 0 ? kPairShare * paired : -weightAt(place)) - kCoveringShare * covered;
}

} // namespace hexpot::autoplay
