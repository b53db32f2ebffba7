/*
 * Starts the lost tune and the layout's opening animation on construction; everything else is left
 * to the base popup.
 */
#include "screens/play_ui/WyxGameOver.h"

#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr float kLostTuneSeconds = 8;

} // namespace

WyxGameOver::WyxGameOver(BubbleNum counts) : LevelEndPopup("UI_Layout/GameOver.json", counts, kLostTuneSeconds) {
    MusicManager::GetInstance()->playMusicByID(MusicId::Lost);
    layout()->playAnimation("Animation0");
}

} // namespace hexpot
