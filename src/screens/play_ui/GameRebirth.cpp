/*
 * Offers to continue the level for 1000 gold or a watched video. Both ways of accepting end in
 * fuhuo, which tells the play layer to go on; closing the dialog hands the stored counts back to
 * it instead.
 */
#include "screens/play_ui/GameRebirth.h"

#include "app/host/AdAdapter.h"
#include "app/host/GameHelper.h"
#include "engine/scene/Director.h"
#include "services/PlayHost.h"

namespace hexpot {
namespace {

constexpr OfferTerms kTerms{.name = "GameRebirth",
                            .background = "newres/bg_fuhuo.png",
                            .dimmerOpacity = 76,
                            .buyPicture = "newres/btn_1000.png",
                            .price = 1000,
                            .videoNotification = kVideoRewardContinue};

/// From the middle, in widths of a button.
constexpr float kButtonSpread = 0.7f;
/// Above the background's lower edge, as a fraction of the screen's height.
constexpr float kButtonRow = 0.06f;

} // namespace

GameRebirth::GameRebirth(BubbleNum counts) : PlayOffer(kTerms), m_counts(counts) {
    const Vec2 middle{background()->contentSize().width / 2, kButtonRow * visibleSize().height};
    const Vec2 spread{kButtonSpread * buttonWidth(), 0};
    // With a button 200 wide, the video button stands 140 to the right of the middle and the gold
    // button 140 to the left.
    placeButtons(middle + spread, middle - spread);
    offerVideo(onReviveVideoButtonClicked, [this] { fuhuo(); });
}

void GameRebirth::onReviveVideoButtonClicked() {
    AdAdapter::showAwardVideo(VideoType::Continue);
}

void GameRebirth::declined() {
    if (auto* play = host<PlayHost>()) {
        play->cancle_rebirth(m_counts);
    }
}

void GameRebirth::fuhuo() {
    if (auto* play = host<PlayHost>()) {
        play->add_five_ball_and_lava();
    }
    // The base class removes the dialog after declined(), but not after a purchase or a reward, so
    // this path must do it.
    removeFromParent();
}

} // namespace hexpot
