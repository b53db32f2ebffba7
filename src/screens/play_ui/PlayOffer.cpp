#include "screens/play_ui/PlayOffer.h"

#include "app/host/AdAdapter.h"
#include "engine/scene/Director.h"
#include "services/Gold.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

/// As fractions of the background.
constexpr Vec2 kClosePlace{0.92f, 0.81f};

} // namespace

PlayOffer::PlayOffer(const OfferTerms& terms)
    : Dialog({.dimmerOpacity = terms.dimmerOpacity, .popsIn = false, .holdsPopupFlag = false}),
      m_terms(terms),
      m_background(Sprite::create(terms.background)) {
    setName(terms.name);
    m_background->setPosition(visibleSize().at({0.5f, 0.5f}));
    content()->addChild(m_background);

    Button* closeButton = addButton("Button_close", "newres/btn_close.png");
    closeButton->setPosition(m_background->contentSize().at(kClosePlace));
    bindButton(closeButton, [this] { touchBtnExit(); });

    m_videoButton = addButton("Button_video", "newres/btn_free.png", "newres/btn_free1.png");
    const bool hasVideo = AdAdapter::hasAwardVideo();
    m_videoButton->setBright(hasVideo);
    m_videoButton->setEnabled(hasVideo);
    m_videoButton->setTouchHandler([video = terms.video](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) {
            AdAdapter::showAwardVideo(video);
        }
    });

    m_buyButton = addButton("Button_buy", terms.buyPicture);
    bindPulsingButton(m_buyButton, [this] { touchBtnBuy(); });
}

Button* PlayOffer::addButton(const char* name, const char* picture, const char* dimPicture) {
    Button* button = Button::create(picture, dimPicture, dimPicture);
    button->setName(name);
    m_background->addChild(button);
    return button;
}

void PlayOffer::placeButtons(Vec2 video, Vec2 buy) {
    m_videoButton->setPosition(video);
    m_buyButton->setPosition(buy);
}

void PlayOffer::onEnter() {
    Dialog::onEnter();
    m_videoReward = Notifications::get().observe(m_terms.videoNotification, [this] { videoWatched(); });
}

void PlayOffer::onExit() {
    m_videoReward.reset();
    Dialog::onExit();
}

void PlayOffer::touchBtnBuy() {
    if (payGold(m_terms.price)) {
        BuyProp();
    }
}

void PlayOffer::touchBtnExit() {
    declined();
    removeFromParent();
}

} // namespace hexpot
