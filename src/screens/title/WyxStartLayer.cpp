/*
 * Builds the title screen and handles its touches, keys and reward countdown. init shows a startup
 * picture first when the run has not yet loaded, and init_loding then puts the layout, scenery and
 * buttons beneath it. A first visit goes on to deley_init, whose loading ends with
 * showLoading(false); later visits show the start button at once. Lifting the finger from that
 * button stops the countdown, takes the layer off its scene and opens the map.
 */
#include "screens/title/WyxStartLayer.h"

#include "app/host/AdAdapter.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "screens/title/WyxAboutLayer.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/OnlineRewards.h"
#include "services/SceneFlow.h"
#include "services/ScreenTextures.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

// On the title layer
constexpr int kLayoutZ = 2;
constexpr int kAboutZ = 5;
constexpr int kStartupPictureZ = 101;
// On the layout, whose own widgets lie above the witch
constexpr int kSceneryZ = 0;
constexpr int kWitchZ = 1;
constexpr int kLogoZ = 100;

constexpr float kStartupSeconds = 1;
constexpr float kLogoScale = 1.3f;

Sprite* addPicture(Node* parent, const char* picture, int z = kSceneryZ) {
    Sprite* sprite = Sprite::create(picture);
    parent->addChild(sprite, z);
    return sprite;
}

/// Each bubble has a period of its own, so that they never move in step.
void hoverAt(Node* bubble, Vec2 position, float period) {
    constexpr Vec2 kRise{0, 16};
    bubble->setPosition(position);
    // Half the period up and half down, ending where it began, so the loop does not drift: 3.4
    // seconds make 1.7 each way.
    bubble->run(forever(sequence(eased(Easing::SineInOut, moveBy(period / 2, kRise)),
                                 eased(Easing::SineInOut, moveBy(period / 2, -kRise)))));
}

} // namespace

Scene* WyxStartLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool WyxStartLayer::init() {
    // True from showStartupPicture means that the picture's own action will call init_loding, so
    // it is called here only without a picture.
    if (playerData().m_titleLoaded || !showStartupPicture()) {
        init_loding();
    }
    return true;
}

bool WyxStartLayer::showStartupPicture() {
    Sprite* picture = Sprite::create("qidognLogo.jpg");
    if (!picture->picture()) {
        // The sprite exists even when its picture cannot be found; it is then left unattached and
        // the title is built at once.
        return false;
    }
    const Size screen = visibleSize();
    picture->setName("qidognLogo");
    picture->setPosition(screen.centre());
    // Each axis has its own factor, so the picture fills the screen at any proportions: 640 wide
    // on a screen of 960 gives 1.5.
    picture->setScale(screen.width / picture->contentSize().width, screen.height / picture->contentSize().height);
    addChild(picture, kStartupPictureZ);
    picture->run(
        sequence(call([this] { init_loding(); }), delay(kStartupSeconds), call([picture] { delay_logo(picture); })));
    return true;
}

// The layout comes first, as the steps below look up widgets in it or add to it, and bindButtons
// has to find the start button before startBreathing and showLoading use it.
void WyxStartLayer::init_loding() {
    m_layout = addLayout(this, "Start/Main_1.json", kLayoutZ);
    MusicManager::GetInstance()->playMusicByID(MusicId::TitleAndMap);
    setName("WyxStartLayer");
    addScenery();
    listenToKeys(onKeyReleased);
    bindButtons();
    m_loading_bar = m_layout->widget<LoadingBar>("ProgressBar_8");
    m_bar_bg = m_layout->widget("Image_BarBg");
    startBreathing();
    startOnlineCountdown();

    const bool firstVisit = !playerData().m_titleLoaded;
    showLoading(firstVisit);
    if (firstVisit) {
        playerData().m_titleLoaded = true;
        run(call([this] { deley_init(); }));
    }
}

void WyxStartLayer::addScenery() {
    const Size screen = visibleSize();
    const Vec2 centre = screen.centre();

    Sprite* logo = addPicture(m_layout, "newres/logo.png", kLogoZ);
    logo->setScale(kLogoScale);
    logo->setPosition({centre.x, screen.height - 1.5f * logo->contentSize().height});
    addPicture(m_layout, "newres/kaishijiemian_xunhuan.png")->setPosition(centre);

    hoverAt(addPicture(m_layout, "newres/red.png"), logo->position() + logo->contentSize().centre(), 3.4f);
    Sprite* blue = addPicture(m_layout, "newres/blue.png");
    hoverAt(blue, {blue->contentSize().width / 2, centre.y + blue->contentSize().height}, 4.2f);
    Sprite* yellow = addPicture(m_layout, "newres/yellow.png");
    const Size size = yellow->contentSize();
    hoverAt(yellow, {screen.width - size.width, centre.y + 2 * size.height - 20}, 3.8f);

    addArmature(m_layout, "TitleWitch", "brewInForest", m_layout->widget("Panel_witch")->position(), kWitchZ);
}

void WyxStartLayer::bindButtons() {
    m_start_button = m_layout->widget<Button>("Button_start");
    m_start_button->setPictures("newres/btn_start.png");
    m_start_button->setTouchHandler([this](Widget*, TouchEventType type) { touchBtnStart(type); });

    // A layout may leave these two out.
    if (auto* about = dynamic_cast<Widget*>(m_layout->findNamed("Button_brisquel_about"))) {
        bindButton(about, [this] { touchBtnAbout(); });
    }
    if (auto* moreGames = dynamic_cast<Widget*>(m_layout->findNamed("Button_brisquel_moregame"))) {
        moreGames->setTouchHandler(touchBtnMoreGame);
    }
}

// The start button and the bar are never shown together, so the map cannot be opened from the
// button during the load.
void WyxStartLayer::showLoading(bool loading) {
    m_start_button->setVisible(!loading);
    m_loading_bar->setVisible(loading);
    m_bar_bg->setVisible(loading);
}

void WyxStartLayer::startBreathing() {
    // Clears whatever else still runs on the button and could fight over its scale, as this is
    // called again after a touch.
    m_start_button->stopAllActions();
    m_start_button->run(forever(sequence(scaleTo(1, 1.2f), scaleTo(1, 1))));
}

void WyxStartLayer::touchBtnStart(TouchEventType type) {
    switch (type) {
    case TouchEventType::Began:
        playSound(SoundTag::Click);
        // Breathing leaves the scale anywhere from 1 to 1.2, so the present one is passed on.
        BubbleDataMgr::customAnimationPlay6(m_start_button, m_start_button->scaleX(), m_start_button->scaleY());
        break;
    case TouchEventType::Moved:
        break;
    case TouchEventType::Ended:
        startBreathing();
        m_onlineTimer.stop();
        m_start_button->setTouchEnabled(false);
        Close_cloud();
        // The layer has left its scene by now, so nothing from here on uses a member.
        AdAdapter::showInters();
        break;
    case TouchEventType::Cancelled:
        startBreathing();
        break;
    }
}

void WyxStartLayer::touchBtnAbout() {
    addChild(WyxAboutLayer::create(), kAboutZ);
}

void WyxStartLayer::touchBtnMoreGame(Widget* /*button*/, TouchEventType type) {
    if (type == TouchEventType::Began) {
        playSound(SoundTag::Click);
    }
}

void WyxStartLayer::Close_cloud() {
    removeAllChildren();
    removeFromParent();
    SceneFlow::showMap();
}

void WyxStartLayer::onKeyReleased(Key key) {
    if (key == Key::Back) {
        playerData().setExitLimit(true);
        playerData().setExitTaks(true);
        playerData().setStartDaily(true);
    }
}

void WyxStartLayer::startOnlineCountdown() {
    BubbleDataMgr& player = playerData();
    // Only a player without a reward yet gets the first one; otherwise the wait goes on from where
    // it stood.
    if (player.GetRewardItem() == kOnlineRewardUnset) {
        player.SetRewardItem(kFirstOnlineReward);
        player.setRewardItemTime(kFirstOnlineWaitSeconds);
        player.setItemTime(kFirstOnlineWaitSeconds);
        player.setOnlineTime(kFirstOnlineWaitSeconds);
    }
    m_onlineTimer = schedule(1, [this](float dt) { updateOnLine(dt); });
}

void WyxStartLayer::updateOnLine(float dt) {
    BubbleDataMgr& player = playerData();
    if (player.getItemTime() > 0) {
        // Counts ticks of one second and stops at 0, while the free time below adds the dt it is
        // given.
        player.setItemTime(player.getItemTime() - 1);
    }
    player.setFreeTime(player.getFreeTime() + dt);
    // The map opens the gift as soon as it shows, once its time has come.
    if (const bool giftIsNear = onlineAutoOpenIsWithin(kGiftLeadSeconds);
        m_giftNamedNear && *m_giftNamedNear != giftIsNear) {
        // Only the loading sets this at first, so a later visit, which loads nothing, never gets
        // here. Remembering the last answer names the textures once per change, not once a second.
        m_giftNamedNear = giftIsNear;
        loadTitleTextures({.isNear = giftIsNear});
    }
}

} // namespace hexpot
