#pragma once

#include <functional>

#include "data/GameTypes.h"
#include "engine/core/Notifications.h"
#include "screens/shop/PaintedDialog.h"

namespace hexpot {

/// What sets one offer apart from another.
struct OfferTerms {
    const char* name;
    const char* background;
    int dimmerOpacity;
    /// The picture of the gold button, which states the price.
    const char* buyPicture;
    int price;
    /// What the offer's video posts when it has been watched.
    const char* videoNotification;
};

/// A dialog over the board that offers something for gold or for a video. Play is not paused beneath it.
class PlayOffer : public PaintedDialog {
protected:
    explicit PlayOffer(const OfferTerms& terms);

    /// `show` answers the video button; `watched` runs for each reward while the offer is in the scene.
    void offerVideo(std::function<void()> show, std::function<void()> watched);
    /// Both are points on the background.
    void placeButtons(Vec2 video, Vec2 buy);
    float buttonWidth() const { return m_buyButton->contentSize().width; }

    /// The gold has been taken.
    virtual void BuyProp() = 0;
    /// The offer removes itself afterwards.
    virtual void declined() = 0;

    void onEnter() override;
    void onExit() override;

private:
    void touchBtnBuy();
    void touchBtnExit();

    OfferTerms m_terms;
    Button* m_videoButton;
    Button* m_buyButton;
    std::function<void()> m_videoWatched;
    Subscription m_videoReward;
};

} // namespace hexpot
