// The frenzy, in which the pots pay double, and the flashes that fill the screen.

#include "board/Grid.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/PotLayers.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr int kFlashZ = 10;
constexpr float kFlashFadeTime = 0.4f;
constexpr int kFoamZ = 3;
constexpr int kHeatZ = 4;
/// Of the pots' foam, as a share of the screen's height.
constexpr float kFoamHeight = 0.13375f;
constexpr Color kFrenzySky{50, 150, 210};

} // namespace

// The exchange returns the former state, so asking for the state that already holds does nothing.
// Without this check a second start would add the scenery and the loop sound again.
void WyxGameScene::pat_shake(bool on) {
    if (std::exchange(m_frenzy, on) == on) {
        return;
    }
    m_pot_before->showDoubleScores(on);
    if (on) {
        startFrenzy();
    } else {
        pat_shake_deley_close();
    }
}

// Whatever is added to the screen here goes through keepForFrenzy, and pat_shake_deley_close
// relies on that list to clear up. New scenery has to take the same way or it would outlast the
// frenzy.
void WyxGameScene::startFrenzy() {
    playSound(SoundTag::FrenzyStart);
    MusicManager::GetInstance()->playSoundByTag(SoundTag::FrenzyLoop, true);
    m_pot_before->startShake();
    m_pot_after->startShake();

    Sprite* flash = addWhiteScreen(0);
    // The sky appears only when the flash has faded, after 0.4 seconds. The flash then detaches
    // but stays in m_frenzy_scenery, so it is asked to leave its parent once more at the end.
    flash->run(sequence(fadeOut(kFlashFadeTime), invoke(&WyxGameScene::addFrenzySky), detach()));
    keepForFrenzy(flash, "flash");
    for (int pot = 0; pot < kPotCount; ++pot) {
        // The foam sits at the pot's own x and at a fixed share of the height: a height of 1280
        // gives 171.2. Neighbouring pots alternate between movements 0 and 1, so they do not
        // bubble alike.
        const Vec2 mouth{WyxGamePotAfter::m_pot_positions.at(pot).x, kFoamHeight * m_height};
        keepForFrenzy(addArmature(this, "xiaochu_paopao", pot % 2, mouth, kFoamZ), "xiaochu_paopao");
    }
    keepForFrenzy(addArmature(this, "hot", 0, {m_width / 2, barHeight()}, kHeatZ), "kbmsliz");
}

void WyxGameScene::addFrenzySky() {
    // The same white picture serves as the sky: placed at the background's depth and tinted, it
    // covers the usual view.
    Sprite* sky = addWhiteScreen(PlayZ::kBackground);
    sky->setColor(kFrenzySky);
    keepForFrenzy(sky, "blue_bg");
    keepForFrenzy(addArmature(this, "kbms_2_1_01", 0, screenCentre()), "kbms_2_1_01");
}

void WyxGameScene::keepForFrenzy(Node* scenery, std::string name) {
    scenery->setName(std::move(name));
    m_frenzy_scenery.emplace_back(scenery);
}

void WyxGameScene::pat_shake_deley_close() {
    // Taking the list out leaves the member empty, so the next frenzy starts afresh and does not
    // remove old scenery again.
    for (Node* scenery : std::exchange(m_frenzy_scenery, {})) {
        scenery->removeFromParent();
    }
    m_pot_after->stop_shake();
    m_pot_before->stop_shake();
    MusicManager::GetInstance()->stopSoundByTag(SoundTag::FrenzyLoop);
}

Sprite* WyxGameScene::addWhiteScreen(int z) {
    Sprite* screen = addSprite(this, "720_1040.png", screenCentre(), z);
    // The picture is doubled in size to reach beyond the screen's edges.
    screen->setScale(2);
    return screen;
}

void WyxGameScene::All_white() {
    addWhiteScreen(kFlashZ)->run(sequence(fadeOut(kFlashFadeTime), detach()));
}

void WyxGameScene::LightIngAll_white() {
    // Stays at full strength for a tenth of a second and then vanishes at once, whereas All_white
    // fades out over 0.4 seconds.
    addWhiteScreen(kFlashZ)->run(sequence(delay(0.1f), detach()));
}

} // namespace hexpot
