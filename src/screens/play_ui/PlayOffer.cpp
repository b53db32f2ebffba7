/*
 * Carries the steps that the offers share: paying, declining and waiting for a video's reward. A
 * derived constructor supplies the callbacks and button places, and the reward subscription lasts
 * only while the offer is in the scene.
 */
#include "screens/play_ui/PlayOffer.h"

#include "screens/shop/BuyJinbi.h"
#include "services/Gold.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

/// As fractions of the background.
constexpr Vec2 kClosePlace{0.92f, 0.81f};

} // namespace

PlayOffer::PlayOffer(const OfferTerms& terms)
    : PaintedDialog({.dimmerOpacity = terms.dimmerOpacity, .popsIn = false, .holdsPopupFlag = false}, terms.background),
      m_terms(terms) {
    setName(terms.name);
    addCloseButton(place(kClosePlace), [this] { touchBtnExit(); });

    m_videoButton = addVideoButton();
    m_buyButton = addButton("Button_buy", terms.buyPicture);
    bindButtonThatPulsesOnceTouched(m_buyButton, [this] { touchBtnBuy(); });
}

void PlayOffer::offerVideo(std::function<void()> show, std::function<void()> watched) {
    m_videoButton->setTouchHandler([show = std::move(show)](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) {
            show();
        }
    });
    m_videoWatched = std::move(watched);
}

void PlayOffer::placeButtons(Vec2 video, Vec2 buy) {
    m_videoButton->setPosition(video);
    m_buyButton->setPosition(buy);
}

void PlayOffer::onEnter() {
    PaintedDialog::onEnter();
    // The callback is handed over here, so offerVideo must have been called before the offer
    // enters the scene.
    m_videoReward = Notifications::get().observe(m_terms.videoNotification, m_videoWatched);
}

void PlayOffer::onExit() {
    m_videoReward.reset();
    PaintedDialog::onExit();
}

void PlayOffer::touchBtnBuy() {
    // BuyProp runs only after a successful payment. Otherwise the gold shop opens on top and the
    // offer stays, so the player can try again.
    if (payGold(m_terms.price)) {
        BuyProp();
    } else {
        addChild(BuyJinbi::createBuy());
    }
}

void PlayOffer::touchBtnExit() {
    // Runs before the removal, while the offer is still attached to its parent.
    declined();
    removeFromParent();
}

} // namespace hexpot
