// Balls that fly in to lengthen the queue: from the booster, from add-three cells and after a continue.

#include "board/AlgorithmFunc.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/Random.h"

namespace hexpot {
namespace {

constexpr int kExtraBallZ = 3;
/// How far the bends of the flights lie apart.
constexpr int kBendSpread = 200;

} // namespace

void WyxGameScene::add_ball(int count, Vec2 from) {
    playSound(SoundTag::ExtraBalls);
    m_extra_balls_due += count;
    // Holds the number of landings until input opens again: 1 for one ball, 1 for two, 2 for
    // three. It is overwritten by each call, while m_extra_balls_due adds up over calls and keeps
    // isAtRest false until the last ball has landed.
    m_add_ball_pending = std::max(count - 1, 1);
    m_input_blocked = true;
    run(repeat(count, sequence(delay(0.1f), call([this, from] { flyExtraBall(from); }))));
}

void WyxGameScene::flyExtraBall(Vec2 from) {
    const Label* counter = m_shoot_panel->shotsLabel();
    // The bend lies at least a quarter of the width from the left, plus a random part below
    // kBendSpread, so balls sent one after another take different curves.
    const Vec2 bend{m_width / 4 + static_cast<float>(randomBelow(kBendSpread)),
                    counter->parent()->position().y - m_width / 4};
    // updataBall has to come before add_ball_end, because it reads m_rebirth_refill, which
    // add_ball_end clears.
    addSprite(this, "addBall_Bubble.png", from, kExtraBallZ)
        ->run(sequence(AlgorithmFunc::GetBezier(1, counter->screenPosition(), bend, {}),
                       invoke(&WyxGameScene::updataBall), invoke(&WyxGameScene::add_ball_end), detach()));
}

void WyxGameScene::updataBall() {
    Bubble* ball = makeQueueBall(randomColour(m_level_data.m_colours));
    m_shoot_vt.emplace_back(ball);
    update_shoot_num();
    // With m_shots at 2 the place is 1. With 0, the cast turns -1 into the largest size_t, so the
    // test fails and no slot is filled.
    if (const auto place = static_cast<std::size_t>(m_level_data.m_shots - 1); place < shownPlaces()) {
        putInSlot(ball, slotOf(place));
    }
    if (m_rebirth_refill) {
        update_shoot_color();
    }
    change_halo();

    Label* counter = m_shoot_panel->shotsLabel();
    // Cancels the counter's own scale: at 0.5 the effect is scaled by 2.
    playEffect(counter, "BuChongQiu_HuiDaoFaSheJieMian_Effect", 0, counter->contentSize().centre())
        ->setScale(1 / counter->scaleX());
    if (m_goal_reached && !m_bonus_light) {
        shoot_all_balls();
    }
}

void WyxGameScene::add_ball_end() {
    --m_extra_balls_due;
    // Reaches 0 at one landing only; later ones take it below 0 and return here.
    if (--m_add_ball_pending != 0) {
        return;
    }
    m_input_blocked = false;
    if (std::exchange(m_rebirth_refill, false)) {
        m_swap_allowed = true;
        // Play does not restart once the failure dialog has been shown.
        m_game_running = !m_gameover_shown;
        setTouch(m_game_running);
    }
}

void WyxGameScene::add_five_ball_and_lava() {
    m_witch->play("daiji");
    if (isMode(LevelMode::Wheel)) {
        Check_blowWalls();
    }
    m_goal_reached = false;
    // Makes the first landing restart play: the second add_ball leaves m_add_ball_pending at 1, so
    // that landing brings it to 0.
    m_rebirth_refill = true;
    // Three balls, of which the first two leave together.
    add_ball(1, screenCentre());
    add_ball(2, screenCentre());
}

} // namespace hexpot
