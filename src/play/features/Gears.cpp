// Gears, which carry the cells round them one place clockwise after every shot.

#include "board/AlgorithmFunc.h"
#include "board/Decorations.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "play/features/GearRing.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

// The movements of a gear's armature.
constexpr int kGearStrains = 0;
constexpr int kGearIdles = 1;

bool mesh(const Bubble& a, const Bubble& b) {
    return AlgorithmFunc::Check_is_round(a.m_point, b.m_point);
}

/// Marks the gears beside a lost one, and those that mesh with them as far as one pass down the list carries it.
void markBreakingGears(const Bubbles& gears, const Bubbles& lost) {
    for (Bubble* gear : gears) {
        gear->m_rotated = std::ranges::any_of(lost, [gear](const Bubble* gone) { return mesh(*gone, *gear); });
    }
    for (auto first = gears.begin(); first != gears.end(); ++first) {
        for (auto second = first + 1; second != gears.end(); ++second) {
            if (((*first)->m_rotated || (*second)->m_rotated) && mesh(**first, **second)) {
                (*first)->m_rotated = (*second)->m_rotated = true;
            }
        }
    }
}

void showTurn(Bubble& gear) {
    gear.m_gear_angle += 60;
    if (Node* rim = gear.childNamed(decoration::kGearRim)) {
        rim->run(rotateTo(0.25f, gear.m_gear_angle));
    }
    if (auto* works = dynamic_cast<Armature*>(gear.childNamed(decoration::kGear))) {
        playThen(works, kGearStrains, kGearIdles);
    }
}

} // namespace

void WyxGameScene::Mouse_rotary(bool turn) {
    if (m_gear_vt.empty()) {
        return;
    }
    breakLooseGears();
    if (turn) {
        turnGears();
    }
    End_fireshoot_check();
}

void WyxGameScene::breakLooseGears() {
    const Bubbles lost = takeOutLost(m_gear_vt, m_board, BallType::Gear);
    markBreakingGears(m_gear_vt, lost);
    for (Bubble* gear : m_gear_vt) {
        if (gear->m_rotated) {
            gear->die();
            m_board.EraseBubble(gear);
        }
    }
    std::erase_if(m_gear_vt, [](const Bubble* gear) { return gear->m_rotated; });
}

void WyxGameScene::turnGears() {
    if (std::ranges::any_of(m_gear_vt, [this](const Bubble* gear) {
            return AlgorithmFunc::Check_is_can_see(gear->m_point, m_lowest_row);
        })) {
        playSound(SoundTag::GearTurns);
    }
    Bubbles moved;
    Bubbles pushedOff;
    for (Bubble* gear : m_gear_vt) {
        showTurn(*gear);
        const std::vector<GearMove> moves = turnRing(m_board, gear->m_point, moved);
        for (const GearMove& move : moves) {
            m_board.EraseBubble(move.cell);
        }
        for (const auto& [cell, to] : moves) {
            if (AlgorithmFunc::Check_is_outWorld(to)) {
                pushedOff.push_back(cell);
                continue;
            }
            // Its glide starts after its landing bounce or its wobble, and outlasts them.
            cell->just_setPoint(to, true);
            joinBoard(cell);
            moved.push_back(cell);
        }
    }
    m_erased_this_shot |= !pushedOff.empty();
    cutLoose(pushedOff);
}

} // namespace hexpot
