// The three boosters chosen before a level: lava balls, extra balls and the butterfly elf.

#include <array>

#include "board/AlgorithmFunc.h"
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
/// The elf works among this many of the lowest rows, and comes again when the board has risen by that many.
constexpr int kElfReach = 5;
constexpr int kElfRowStep = 16;
/// Lightning comes last, as a wheel gets none.
constexpr std::array kElfGifts{BallType::AddThree, BallType::Bomb, BallType::Lightning};

Action elfSwoop(float seconds, Vec2 end, Vec2 bend) {
    return eased(Easing::SineIn, AlgorithmFunc::GetBezier(seconds, end, bend, {}));
}

} // namespace

void WyxGameScene::use_lave() {
    if (!m_use_lava) {
        return;
    }
    for (std::size_t index = m_item_intro_shown ? 1 : 0; index < m_shoot_vt.size(); index += kLavaInterval) {
        m_shoot_vt[index]->Change_to_Lave_fireshoot(false);
        m_shoot_vt[index]->Cheng_lave_to_First();
    }
}

bool WyxGameScene::use_addtenball() {
    if (m_use_add_ten) {
        Sprite* picture = addSprite(this, "GetProp/show_get_props_add.png", screenCentre(), kBoosterPictureZ);
        picture->setScale(0);
        picture->run(sequence(scaleTo(1, 1), call([this] { MagicBomb_action(this, 1.3f, screenCentre()); }),
                              invoke(&WyxGameScene::use_addten), detach()));
    }
    return m_use_add_ten;
}

void WyxGameScene::use_addten() {
    add_ball(kBoosterBalls, screenCentre());
    run(sequence(delay(2), invoke(&WyxGameScene::Cohesion_ball)));
}

void WyxGameScene::Start_ButterflyElf() {
    setTouch(false);
    const auto at = [this](float x, float y) { return m_visible_size.at({x, y}); };
    Armature* elf = addArmature(this, "XJL_FX_Effect", kElfFlies, at(-0.5f, 0.5f), kElfZ);
    elf->setName("XJL_FX_Effect");
    Action leave = call([this, elf] {
        elf->play(kElfFlies);
        setTouch(true);
    });
    elf->run(sequence(elfSwoop(1, at(0.5f, 0.4f), at(0.25f, 0.25f)), call([elf] { elf->play(kElfCasts); }), delay(0.4f),
                      invoke(&WyxGameScene::Find_ButterflyElf), delay(0.4f), std::move(leave),
                      elfSwoop(1.2f, at(1.2f, 0.5f), at(0.75f, 1.0f / 6)), detach()));
}

void WyxGameScene::Find_ButterflyElf() {
    playSound(SoundTag::FairyPotionTransforms);
    const bool onWheel = isMode(LevelMode::Wheel);
    if (!onWheel) {
        m_elf_row = m_board.lowestRow();
    }
    const Bubbles candidates = m_board.select(
        [this](const Bubble& cell) { return rowOf(cell) > m_elf_row - kElfReach && isSpellTarget(cell); });
    if (candidates.empty()) {
        return;
    }
    Bubble* cell = randomElement(candidates);
    cell->change_type(kElfGifts.at(randomBelow(std::ssize(kElfGifts) - (onWheel ? 1 : 0))));
    // The change has stopped whatever was moving the cell or about to reveal it.
    cell->setpoint(cell->m_point);
    cell->setVisible(true);
    playEffect(this, "XJL_CF_Effect", 0, fromBoard(cell->position()), kElfLightZ);
}

void WyxGameScene::recallButterflyElf() {
    if (m_use_sprite && !m_goal_reached && m_elf_row - kElfRowStep >= m_board.lowestRow()) {
        m_elf_row -= kElfRowStep;
        Start_ButterflyElf();
    }
}

} // namespace hexpot
