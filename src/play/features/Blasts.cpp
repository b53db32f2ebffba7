// What takes many cells at once: lightning and magic along a row, and bombs in a ring.

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr int kAddThreeBalls = 3;
constexpr int kPointsPerBlastedCell = 5;
/// The first score label of a row clear waits this many label steps.
constexpr float kStepsToFirstRowLabel = 5.2f;
constexpr float kRowPopDelay = 1.4f;
constexpr float kRowClearTime = 1.2f;
constexpr int kLightningZ = 3;
constexpr int kMagicZ = 2;

} // namespace

// Returns whether the cell was dealt with here. pop_round relies on that: after true it neither
// destroys nor scores the cell itself. A cell without life left is refused, so it cannot go off
// again.
bool WyxGameScene::triggerSpecialCell(Bubble* cell) {
    if (cell->m_life <= 0) {
        return false;
    }
    switch (cell->m_type) {
    case BallType::Lightning:
    case BallType::Bomb:
        releaseCell(cell);
        return true;
    case BallType::AddThree:
        // The position is read for the new balls before destroyCell takes the cell away.
        add_ball(kAddThreeBalls, fromBoard(cell->position()));
        destroyCell(cell);
        return true;
    default:
        return false;
    }
}

// Darkens the scene, flashes, strikes the row and lifts the darkness 1.2 seconds later. The flash
// runs on a screen of its own, so the strike does not wait for it to vanish.
void WyxGameScene::Deley_Light_or_magic(int row, bool magic) {
    LightIngAll_black();
    const auto strike = magic ? &WyxGameScene::Deley_play_MagicAction : &WyxGameScene::Deley_play_lightingAction;
    run(sequence(invoke(&WyxGameScene::LightIngAll_white), call([this, strike, row] { (this->*strike)(row); }),
                 delay(kRowClearTime), invoke(&WyxGameScene::LightIngAll_black_off)));
}

void WyxGameScene::Deley_play_lightingAction(int row) {
    Lighting_action(row);
    clearOneFloor(row);
}

void WyxGameScene::Deley_play_MagicAction(int row) {
    Magic_action(row);
    clearOneFloor(row);
}

void WyxGameScene::clearOneFloor(int row) {
    // Labels appear one after another, and the wait grows only for cells that score. With a label
    // step of 0.1 seconds the first three come after 0.52, 0.62 and 0.72 seconds.
    float labelWait = kStepsToFirstRowLabel * m_label_step;
    for (Bubble* cell : m_board.row(row)) {
        if (isAnchor(cell->m_type)) {
            // This has an effect only on a boss that already has a colour; other anchors stay as
            // they are.
            dropboss(cell);
        } else if (AlgorithmFunc::Check_is_item(cell->m_type)) {
            // claim decides whether the cell is still to be had. One that has already been taken
            // is skipped, so it is not scored twice.
            releaseCell(cell);
        } else if (claim(cell)) {
            cell->Clear_all_action();
            cell->m_pop_delay = kRowPopDelay;
            scoreBlastedCell(*cell, labelWait);
            cell->Deley_death();
            labelWait += m_label_step;
        }
    }
    End_fireshoot_check();
    resettleBats();
    check_tag();
    check_poplayer();
    update_shoot_color();
}

// Unlike clearOneFloor, this lets the whole row go without score labels, and leaves resettling the
// bats to others.
void WyxGameScene::dropOneFloor(int row) {
    LightingDie_action();
    Lighting_action(row);
    // Anchors too, so that nothing hangs on from the row.
    for (Bubble* cell : m_board.row(row)) {
        if (isAnchor(cell->m_type)) {
            // The boss is defeated before its cell is released, while the cell can still be looked
            // up in its group. Erasing the anchor afterwards also covers anchors that belong to no
            // awake boss.
            dropboss(cell);
            std::erase(m_anchor_vt, cell);
        }
        releaseCell(cell);
    }
    End_fireshoot_check();
    check_poplayer();
}

void WyxGameScene::Lighting_action(int row) {
    playOverRow("SDQ_SJ_Effect", 0, kLightningZ, row);
}

void WyxGameScene::Magic_action(int row) {
    playOverRow("MFQ_Effect", 1, kMagicZ, row);
}

void WyxGameScene::LightingDie_action() {
    playSound(SoundTag::Lightning);
    playSound(SoundTag::LineBlast);
    playOverRow("TY_SJ_Effect", 0, kLightningZ, 0);
}

void WyxGameScene::playOverRow(const std::string& armature, int movement, int z, int row) {
    Armature* effect = playEffect(m_bubble_parent, armature, movement, {}, z);
    // Rows run downwards from y = 0, and half the effect's height lifts its centre so that it
    // stands on the row's lower edge. For row 2, a pitch of 60 and a height of 100, y is 50 - 180
    // = -130. The height is known only once the effect exists, hence the placing afterwards.
    effect->setPosition({isMode(LevelMode::Wheel) ? 0 : m_width / 2,
                         effect->contentSize().height / 2 - static_cast<float>(row + 1) * rowPitch()});
}

void WyxGameScene::pop_round(const Bubble& centre) {
    Bubbles ring = m_board.neighbours(centre.m_point);
    // The labels' waits follow this order, so sorting makes the scores come up in a steady
    // sequence round the ring.
    sortByKey(ring);
    float labelWait = 0;
    for (Bubble* cell : ring) {
        if (isAnchor(cell->m_type)) {
            dropboss(cell);
        } else if (cell->m_type == BallType::Animal) {
            // The order of these tests matters: lava is left alone, and triggerSpecialCell must
            // come before destroyCell, or a bomb in the ring would vanish without going off.
            // Points are given only when destroyCell reports success.
            releaseCell(cell);
        } else if (cell->m_type != BallType::Lava && !triggerSpecialCell(cell) && destroyCell(cell)) {
            scoreBlastedCell(*cell, labelWait);
            labelWait += m_label_step;
        }
    }
}

void WyxGameScene::scoreBlastedCell(const Bubble& cell, float wait) {
    // The combo multiplies the points: at a combo of 0 a cell brings 5, at 2 it brings 15.
    show_add_score(fromBoard(cell.position()), kPointsPerBlastedCell * (m_combo + 1), wait);
}

} // namespace hexpot
