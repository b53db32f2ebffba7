/*
 * Sells lives for a video or for gold, with both ways ending in addLife. A tap on the video button
 * only starts the video; the life is added when the kVideoRewardLife notification arrives, which
 * is observed from onEnter to onExit. The same pair of methods hides the level-start dialogs
 * beneath and brings them back.
 */
#include "screens/shop/PowerLayer.h"

#include <algorithm>

#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "data/BubbleDataMgr.h"
#include "services/Gold.h"
#include "services/MapHost.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

/// The button's picture states it.
constexpr int kRefillPrice = 5000;

// As fractions of the background.
constexpr Vec2 kClosePlace{0.92f, 0.81f};
constexpr Vec2 kVideoPlace{0.75f, 0.6f};
/// In heights of the video button.
constexpr float kRowPitch = 3;

} // namespace

PowerLayer::PowerLayer() : PaintedDialog({.dimmerOpacity = 102, .popsIn = false}, "newres/bg_life.png") {
    setName("PowerLayer");
    addCloseButton(place(kClosePlace), [this] { removeFromParent(); });

    Button* video = addVideoButton(place(kVideoPlace));
    video->setTouchHandler(clickActAndPulse([] { AdAdapter::showAwardVideo(VideoType::Life); }));

    // With a video button 80 high, the buy button sits 3 * 80 = 240 below it.
    const Vec2 below = video->position() - Vec2{0, kRowPitch * video->contentSize().height};
    addButton("Button_buy", "newres/btn_buylife.png", below)->setTouchHandler(clickActAndPulse([this] {
        touchBtnBuy();
    }));
}

void PowerLayer::onEnter() {
    PaintedDialog::onEnter();
    showLevelStartDialogs(false);
    m_videoReward = Notifications::get().observe(kVideoRewardLife, [this] { addOneLife(); });
}

void PowerLayer::onExit() {
    // Ends the subscription first, so a late reward notification cannot call into a dialog that
    // has left the scene.
    m_videoReward.reset();
    showLevelStartDialogs(true);
    PaintedDialog::onExit();
}

void PowerLayer::showLevelStartDialogs(bool visible) {
    for (const char* name : {kStartLevelName, kLockLevelName}) {
        // Either dialog may be absent. The lookup needs parent(), so this cannot run from the
        // constructor.
        if (Node* dialog = parent()->childNamed(name)) {
            dialog->setVisible(visible);
        }
    }
}

void PowerLayer::touchBtnBuy() {
    if (payGold(kRefillPrice)) {
        // Passing the maximum fills up from any count, since addLife caps the sum: with 2 of 5
        // lives, min(2 + 5, 5) gives 5.
        addLife(playerData().getMaxPower());
    } else {
        show_windows_buy_Gold();
    }
}

void PowerLayer::addOneLife() {
    playerData().setShow_WinLayer(false);
    addLife(1);
}

void PowerLayer::addLife(int lives) {
    BubbleDataMgr& player = playerData();
    player.setLastTime(BubbleDataMgr::getCurrentTime());
    player.setLife(std::min(player.getLife() + lives, player.getMaxPower()));
    // Without a map the lives are still saved, and only the display is skipped.
    if (auto* map = host<MapHost>()) {
        map->Show_heart_fly();
        map->setCurrLife(player.getLife());
    }
    // With a maximum of 5, one life added to 4 closes the dialog, while one added to 3 leaves it
    // open for more.
    if (player.getLife() == player.getMaxPower()) {
        removeFromParent();
    }
}

} // namespace hexpot
