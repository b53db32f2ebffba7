/*
 * The moves that players inherit: declining the continue offer by closing it, and swapping balls,
 * with a wait whether or not the tap landed.
 */
#include "autoplay/Player.h"

#include "screens/play_ui/ShootPanel.h"

namespace hexpot::autoplay {

bool Player::playsOn() {
    m_game.tap("Button_close");
    return false;
}

void Player::swapBalls() {
    constexpr float kSwapSeconds = 0.25f;
    m_game.tryTap(m_game.find<ShootPanel>()->swapButton());
    m_game.wait(kSwapSeconds);
}

} // namespace hexpot::autoplay
