// What each potion shows before the first shot: red the third ball, blue the long guide, yellow the fire rain.

#include "play/NodeLine.h"
#include "play/WyxGameScene.h"
#include "play/features/FireRain.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr int kEffectZ = 10;
/// Movements of the banner: the backdrop that all potions share, and the red potion. The others go by their number.
constexpr int kBannerBackdrop = 1;
constexpr int kRedBanner = 0;
constexpr int kDemoSwaps = 3;
/// Steps in which the demonstrated guide crosses the screen.
constexpr int kSweepSteps = 30;
// The meteor's movements.
constexpr int kMeteorFalls = 0;
constexpr int kMeteorBursts = 1;
constexpr float kMeteorFallTime = 0.5f;

Armature* addMeteor(Node* board, int movement, Vec2 position) {
    const ArmatureFile meteor{"UI_liuxing_1_31_01", "UI_liuxing_1_31_02/UI_liuxing_1_31_01.ExportJson"};
    return addArmature(board, meteor, movement, position, kEffectZ);
}

} // namespace

Action WyxGameScene::potionBanner(PotionNumber potion) {
    const int banner = potion == PotionNumber::Red ? kRedBanner : static_cast<int>(potion);
    return sequence(invoke(&WyxGameScene::LightIngAll_black), call([this, banner] { show_magic_shcool_byTag(banner); }),
                    delay(3));
}

void WyxGameScene::show_magic_shcool_byTag(int tag) {
    playSound(SoundTag::PotionAppears);
    playEffect(this, "UI_mfys_hong", kBannerBackdrop, screenCentre(), kEffectZ);
    playEffect(this, "UI_mfys_hong", tag, screenCentre(), kEffectZ + 1);
}

void WyxGameScene::Start_Oracle() {
    Action swap = call([this] {
        playSound(SoundTag::BallSwap);
        ball_change();
    });
    run(sequence(potionBanner(PotionNumber::Red), invoke(&WyxGameScene::Magic_bomb_action), delay(0.5f),
                 repeat(kDemoSwaps, sequence(std::move(swap), delay(m_queue_move_time + 0.1f))),
                 invoke(&WyxGameScene::End_all_other_item), invoke(&WyxGameScene::LightIngAll_black_off)));
}

void WyxGameScene::Start_aim() {
    if (const Bubble* ball = waitingBall(0)) {
        m_touch_ball_type = ball->m_type;
    }
    m_demo_aim_pos = {m_width, m_shoot_panel->slot(QueueSlot::Launcher)->position().y + 100};
    const auto sweep = [this](float distance) {
        return repeat(kSweepSteps,
                      sequence(call([this, distance] { Draw_aim(distance / kSweepSteps); }), delay(0.02f)));
    };
    run(sequence(potionBanner(PotionNumber::Blue), invoke(&WyxGameScene::Magic_bomb_action), delay(0.5f),
                 sweep(-m_width), sweep(m_width), invoke(&WyxGameScene::hideAim),
                 invoke(&WyxGameScene::End_all_other_item), invoke(&WyxGameScene::LightIngAll_black_off)));
}

void WyxGameScene::Draw_aim(float sideways) {
    m_demo_aim_pos.x += sideways;
    auxiliaryLine(m_demo_aim_pos);
}

bool WyxGameScene::use_Sparksrain() {
    if (m_potion_yellow) {
        run(sequence(potionBanner(PotionNumber::Yellow), invoke(&WyxGameScene::use_FireRain), delay(1),
                     invoke(&WyxGameScene::check_poplayer), invoke(&WyxGameScene::LightIngAll_black_off)));
    }
    return m_potion_yellow;
}

void WyxGameScene::use_FireRain() {
    std::vector<Action> strikes;
    for (const RefPtr<Bubble>& target : check_FireRain_ball(m_board, m_level_data.m_mode)) {
        strikes.push_back(sequence(call([this, target] { use_firerainAction(*target); }), delay(kMeteorFallTime),
                                   call([this, target] { use_firerain(target); }), delay(2)));
    }
    strikes.push_back(invoke(&WyxGameScene::End_use_firerain));
    run(sequence(std::move(strikes)));
}

void WyxGameScene::use_firerainAction(const Bubble& target) {
    playSound(SoundTag::MeteorFalls);
    Armature* meteor = addMeteor(m_bubble_parent, kMeteorFalls, target.position() + Vec2{360, 360});
    meteor->setRotation(-30);
    meteor->run(sequence(moveTo(kMeteorFallTime, target.position()), detach()));
}

void WyxGameScene::use_firerainAction_bomb(const Bubble& target) {
    playSound(SoundTag::MeteorImpact);
    removeAtNextEvent(addMeteor(m_bubble_parent, kMeteorBursts, target.position()));
}

void WyxGameScene::use_firerain(Bubble* target) {
    use_firerainAction_bomb(*target);
    if (m_board.holds(target) && destroyCell(target)) {
        pop_round(*target);
    }
}

void WyxGameScene::End_use_firerain() {
    Check_m_erasr_vt();
    if (m_use_add_ten) {
        use_addten();
    } else {
        Cohesion_ball();
    }
}

void WyxGameScene::MagicBomb_action(Node* parent, float scale, Vec2 position) {
    playEffect(parent, "TY_SJ_Effect", 0, position, kEffectZ)->setScale(scale);
}

void WyxGameScene::Magic_bomb_action() {
    MagicBomb_action(this, 1.2f, m_shoot_panel->swapButton()->screenPosition());
}

} // namespace hexpot
