#include "play/features/GearRing.h"

#include "board/AlgorithmFunc.h"

namespace hexpot {

std::vector<GearMove> turnRing(const BoardMap& board, Vec2 gear, const Bubbles& alreadyMoved) {
    std::vector<Vec2> ring = AlgorithmFunc::GetRoundPosALLVt(gear);
    std::ranges::reverse(ring);
    const auto placeAt = [&ring](std::size_t index) { return ring[index % ring.size()]; };

    // A cell can move when the file of cells that it starts ends at a gap or at the board's edge, or goes right round.
    const auto canMove = [&](std::size_t start) {
        for (std::size_t ahead = 0; ahead < ring.size(); ++ahead) {
            const Bubble* cell = board.at(placeAt(start + ahead));
            if (!cell || cell->m_type == BallType::CeilingAnchor) {
                return ahead > 0;
            }
            if (AlgorithmFunc::Check_is_big_ball(cell->m_type) || contains(alreadyMoved, cell)) {
                return false;
            }
        }
        return true;
    };

    std::vector<GearMove> moves;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        if (canMove(index)) {
            moves.push_back({board.at(ring[index]), placeAt(index + 1)});
        }
    }
    return moves;
}

} // namespace hexpot
