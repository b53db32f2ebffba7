// The three boosters chosen before a level: lava balls, extra balls and the butterfly elf.

#include <array>

#include "board/AlgorithmFunc.h"
#include "board/Items.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/Random.h"

namespace hexpot {
namespace {

constexpr std::size_t kLavaInterval = 10;
constexpr int kBoosterBalls = 5;
constexpr int kBoosterPictureZ = 10;

constexpr int kElfZ = 6;
constexpr int kElfLightZ = 4;
// The elf's movements.
constexpr int kElfCasts = 0;
constexpr int kElfFlies = 1;
/// The elf works among this many of the lowest rows.
constexpr int kElfReach = 5;

Action elfSwoop(float seconds, Vec2 end, Vec2 bend) {
    return eased(Easing::SineIn, AlgorithmFunc::GetBezier(seconds, end, bend, {}));
}

void Sprite_xuanz(Armature* elf) {
    elf->play(kElfCasts);
}

} // namespace

void WyxGameScene::use_lave() {
    if (!m_use_lava) {
        return;
    }
    // With 25 balls this changes those at 0, 10 and 20, or at 1, 11 and 21 once the item
    // introduction has been shown.
    for (std::size_t index = m_item_intro_shown ? 1 : 0; index < m_shoot_vt.size(); index += kLavaInterval) {
        m_shoot_vt[index]->Change_to_Lave_fireshoot(false);
        m_shoot_vt[index]->Cheng_lave_to_First();
    }
}

// Tells whether the booster was chosen, not whether its balls are there: they come only after the
// picture has grown for a second.
bool WyxGameScene::use_addtenball() {
    if (m_use_add_ten) {
        Sprite* picture = addSprite(this, "GetProp/show_get_props_add.png", screenCentre(), kBoosterPictureZ);
        picture->setScale(0);
        picture->run(
            sequence(scaleTo(1, 1), invoke(&WyxGameScene::bomb_action), invoke(&WyxGameScene::use_addten), detach()));
    }
    return m_use_add_ten;
}

void WyxGameScene::bomb_action() {
    MagicBomb_action(this, 1.3f, screenCentre());
}

void WyxGameScene::use_addten() {
    // Runs on the scene, because the picture whose sequence calls this is detached right
    // afterwards.
    run(sequence(invoke(&WyxGameScene::Start_AddBall), delay(2), invoke(&WyxGameScene::Cohesion_ball)));
}

void WyxGameScene::Start_AddBall() {
    add_ball(kBoosterBalls, screenCentre());
}

void WyxGameScene::Start_ButterflyElf() {
    // Touch stays off until Sprite_feixin turns it on again, 1 + 0.4 + 0.4 = 1.8 seconds later, as
    // the elf starts to leave. The cell changes at 1.4 seconds.
    setTouch(false);
    // Takes shares of the visible size, so -0.5 starts the elf beyond the left edge and 1.2 takes
    // it out past the right one.
    const auto at = [this](float x, float y) { return m_visible_size.at({x, y}); };
    Armature* elf = addArmature(this, "XJL_FX_Effect", kElfFlies, at(-0.5f, 0.5f), kElfZ);
    elf->setName("XJL_FX_Effect");
    elf->run(sequence(elfSwoop(1, at(0.5f, 0.4f), at(0.25f, 0.25f)), call([elf] { Sprite_xuanz(elf); }), delay(0.4f),
                      invoke(&WyxGameScene::Sprite_bian), delay(0.4f), call([this, elf] { Sprite_feixin(elf); }),
                      elfSwoop(1.2f, at(1.2f, 0.5f), at(0.75f, 1.0f / 6)), detach()));
}

void WyxGameScene::Sprite_bian() {
    playSound(SoundTag::FairyPotionTransforms);
    if (isMode(LevelMode::Wheel)) {
        Find_ButterflyElf();
    } else {
        Find_one_ButterflyElf();
    }
}

void WyxGameScene::Sprite_feixin(Armature* elf) {
    elf->play(kElfFlies);
    setTouch(true);
}

void WyxGameScene::Find_one_ButterflyElf() {
    // Measured at the moment of the cast, this is both the base of the elf's reach and the mark
    // from which recallButterflyElf counts progress.
    m_elf_row = m_board.lowestRow();
    enchantCell(kElfGifts);
}

void WyxGameScene::Find_ButterflyElf() {
    enchantCell(kElfGiftsOnWheel);
}

void WyxGameScene::enchantCell(std::span<const BallType> gifts) {
    // With m_elf_row at 12 and a reach of 5, rows 8 and greater qualify.
    const Bubbles candidates = m_board.select(
        [this](const Bubble& cell) { return rowOf(cell) > m_elf_row - kElfReach && isSpellTarget(cell); });
    // Only the gift is skipped; the elf's own sequence goes on and gives touch back.
    if (candidates.empty()) {
        return;
    }
    Bubble* cell = randomElement(candidates);
    cell->change_type(randomElement(gifts));
    // The change has stopped whatever was moving the cell or about to reveal it.
    cell->setpoint(cell->m_point);
    cell->setVisible(true);
    Show_Sprite_change_light(cell->position());
}

void WyxGameScene::Show_Sprite_change_light(Vec2 cellPos) {
    // The effect is a child of the scene, while the cell's position is in the space of the board
    // node, which may be moved and turned.
    playEffect(this, "XJL_CF_Effect", 0, fromBoard(cellPos), kElfLightZ)->setName("XJL_CF_Effect");
}

void WyxGameScene::recallButterflyElf() {
    // With m_elf_row at 20 and a step of 5, the elf returns once the lowest row is 15 or less. The
    // mark drops at once, before the new cast, so a further call needs another step of progress.
    if (m_use_sprite && !m_goal_reached && m_elf_row - m_elf_row_step >= m_board.lowestRow()) {
        m_elf_row -= m_elf_row_step;
        Start_ButterflyElf();
    }
}

} // namespace hexpot
