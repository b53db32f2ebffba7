/*
 * Checks a board at rest and collects its faults as lines of text instead of stopping at the
 * first. One pass goes over the cells on the map, one over the nodes drawn under the board node,
 * and one compares the shots counter with the queue. The passes share only the list that they
 * append to, so none depends on another having run.
 */
#include "driver/game/BoardAudit.h"

#include <set>

#include "board/AlgorithmFunc.h"
#include "engine/core/Log.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"

namespace hexpot {
namespace {

/// Pixels.
constexpr float kPlaceTolerance = 0.5f;

std::string describe(const Bubble& cell, const char* fault) {
    return formatted("the cell of type %d at (%g, %g) %s", static_cast<int>(cell.m_type), cell.m_point.x,
                     cell.m_point.y, fault);
}

/// Deliberately not the game's own search, which is among the things being checked.
std::set<const Bubble*> hangingCells(const BoardMap& board) {
    // The flood starts from the anchors, which are in the set from the outset and so count as held
    // themselves.
    Bubbles open = board.select([](const Bubble& cell) { return isAnchor(cell.m_type); });
    std::set<const Bubble*> hanging(open.begin(), open.end());
    while (!open.empty()) {
        const Vec2 place = open.back()->m_point;
        open.pop_back();
        for (Bubble* neighbour : board.cellsAt(AlgorithmFunc::GetRoundPosALLVt(place))) {
            // Neighbours lead back to each other. Only a first insertion succeeds, so a cell is
            // opened at most once and the loop ends.
            if (hanging.insert(neighbour).second) {
                open.emplace_back(neighbour);
            }
        }
    }
    return hanging;
}

/// Null for a sound cell.
const char* faultOf(const Bubble& cell, const WyxGameScene& layer) {
    // Anchors and animals may be invisible without fault, but must still be children of the board
    // node.
    const bool unseenByNature = isAnchor(cell.m_type) || cell.m_type == BallType::Animal;
    if (!layer.board().holds(&cell)) {
        return "is on the map under another place";
    }
    if (cell.parent() != layer.boardNode() || !(cell.isVisible() || unseenByNature)) {
        return "is on the map but not drawn";
    }
    if (cell.isDying() || (cell.m_life < 1 && !isAnchor(cell.m_type))) {
        return "is dead but still on the map";
    }
    if (cell.m_type != BallType::CeilingAnchor && AlgorithmFunc::Check_is_outWorld(cell.m_point)) {
        return "lies outside the board";
    }
    // Compares pixels with pixels, the cell's place being converted first. A cell 0.4 off passes,
    // one 0.6 off does not.
    if (cell.position().distance(AlgorithmFunc::Enter_pos_Back_pos(cell.m_point)) > kPlaceTolerance) {
        return "does not stand at its place";
    }
    if (cell.m_visited || cell.m_drop_reached) {
        return "still bears the mark of a flood";
    }
    return nullptr;
}

void auditMap(const WyxGameScene& layer, std::vector<std::string>& faults) {
    const std::set<const Bubble*> hanging = hangingCells(layer.board());
    for (const Bubble* cell : layer.board().cells()) {
        // A cell gets at most one line: the first fault found, or, when it is otherwise sound,
        // that the flood never reached it.
        if (const char* fault = faultOf(*cell, layer)) {
            faults.push_back(describe(*cell, fault));
        } else if (!hanging.contains(cell)) {
            faults.push_back(describe(*cell, "hangs from nothing"));
        }
    }
}

void auditDrawnCells(const WyxGameScene& layer, std::vector<std::string>& faults) {
    for (const Node* child : layer.boardNode()->children()) {
        // Children of other kinds cast to null and are skipped. Waiting bats are drawn without
        // being on the map.
        const auto* cell = dynamic_cast<const Bubble*>(child);
        if (cell && !layer.board().holds(cell) && !contains(layer.waitingBats(), cell)) {
            faults.push_back(describe(*cell, "is drawn but not on the map"));
        }
    }
}

void auditCounter(WyxGameScene& layer, std::vector<std::string>& faults) {
    const auto shots = std::ssize(layer.queue());
    // The texts must match exactly: with 12 balls queued, only "12" passes.
    const std::string& shown = dynamic_cast<Label&>(*layer.findNamed("AtlasLabel_ball_number")).text();
    if (shown != std::to_string(shots)) {
        faults.push_back(formatted("the counter shows %s, but the queue holds %td", shown.c_str(), shots));
    }
}

} // namespace

std::vector<std::string> auditBoard(WyxGameScene& layer) {
    std::vector<std::string> faults;
    auditMap(layer, faults);
    auditDrawnCells(layer, faults);
    auditCounter(layer, faults);
    return faults;
}

} // namespace hexpot
