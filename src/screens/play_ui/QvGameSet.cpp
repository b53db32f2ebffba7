/*
 * Runs the settings drawer with its music switch, effects switch and exit button. Touches pass
 * through bind, which drops them while m_touchAllowed is false. setOpen keeps the open flag,
 * m_covers, the animation and the layout's touch area in step, so a change of state should go
 * through it. The switches are kept by the audio manager, and refreshButtons redraws the pictures
 * from there.
 */
#include "screens/play_ui/QvGameSet.h"

#include "data/BubbleDataMgr.h"
#include "services/MusicManager.h"
#include "services/PlayHost.h"
#include "services/SceneFlow.h"
#include "services/Widgets.h"

namespace hexpot {
namespace {

struct SwitchPictures {
    const char* on;
    const char* off;
};

// The file names are crossed: "sound" shows the note and "music" the loudspeaker.
constexpr SwitchPictures kMusicPictures{"Layout/Res_Shared/Music_set_sound.png",
                                        "Layout/Res_Shared/Music_set_sound_black.png"};
constexpr SwitchPictures kEffectsPictures{"Layout/Res_Shared/Music_set_music.png",
                                          "Layout/Res_Shared/Music_set_music_black.png"};

} // namespace

QvGameSet::QvGameSet()
    : m_layout(addLayout(this, "Layout/Music_Setting_1.json")),
      m_musicButton(m_layout->widget("Button_music")),
      m_soundButton(m_layout->widget("Button_sound")) {
    setName("QvGameSet");
    Widget* exitButton = m_layout->widget("Button_exit");
    bind(m_layout->widget("Image_set_button"), &QvGameSet::touchOtherOpen);
    bind(m_musicButton, &QvGameSet::touchBtnVoice);
    bind(m_soundButton, &QvGameSet::touchButtonEffect);
    bind(exitButton, &QvGameSet::touchBtnExit);
    bind(m_layout, &QvGameSet::touchOtherClose);
    // The bind call above has just enabled touches on the whole layout. The drawer starts closed,
    // and an enabled layout would take touches meant for what lies beneath.
    m_layout->setTouchEnabled(false);

    for (Widget* button : {m_musicButton, m_soundButton, exitButton}) {
        BubbleDataMgr::customAnimationPlay4(button);
    }
    refreshButtons();
}

void QvGameSet::bind(Widget* widget, void (QvGameSet::*action)()) {
    const Widget::TouchHandler respond = clickThenAct([this, action] { (this->*action)(); });
    widget->setTouchEnabled(true);
    widget->setTouchHandler([this, respond](Widget* sender, TouchEventType type) {
        // Read at each touch rather than when binding, so a change takes effect at once.
        if (m_touchAllowed) {
            respond(sender, type);
        }
    });
}

void QvGameSet::close() {
    // Closing a closed drawer does nothing, so its animation is not played again.
    if (m_isOpen) {
        setOpen(false);
    }
}

void QvGameSet::onExit() {
    // The drawer may leave the scene while open; this releases what setOpen took without waiting
    // for the destructor.
    m_covers.reset();
    Layer::onExit();
}

void QvGameSet::setOpen(bool isOpen) {
    m_isOpen = isOpen;
    if (isOpen) {
        m_covers.emplace();
    } else {
        m_covers.reset();
    }
    refreshButtons();
    // The opposite animation is stopped first, so that a quick reversal does not leave both
    // running on the same widgets.
    m_layout->stopAnimation(isOpen ? "close" : "open");
    m_layout->playAnimation(isOpen ? "open" : "close");
    // While the drawer is out, a touch anywhere else puts it away and does nothing more.
    m_layout->setTouchEnabled(isOpen);
}

void QvGameSet::refreshButtons() {
    const auto showSwitch = [this](Widget* button, SwitchPictures pictures, bool isOn) {
        m_layout->widgetIn<Image>(*button, "Image_logo")->setPicture(isOn ? pictures.on : pictures.off);
    };
    const MusicManager* audio = MusicManager::GetInstance();
    showSwitch(m_musicButton, kMusicPictures, audio->getMusicSwitchSet());
    showSwitch(m_soundButton, kEffectsPictures, audio->getVoiceSwitchSet());
    // One of the two pictures shows, matching what touchBtnExit will do: pause in a game, leave
    // otherwise.
    m_layout->widget("Image_pause")->setVisible(m_inGame);
    m_layout->widget("Image_leave")->setVisible(!m_inGame);
}

void QvGameSet::touchBtnVoice() {
    MusicManager* audio = MusicManager::GetInstance();
    // The switch must change before the redraw, because refreshButtons reads it back from the
    // manager.
    audio->setMusicSwitch(!audio->getMusicSwitchSet());
    refreshButtons();
}

void QvGameSet::touchButtonEffect() {
    MusicManager* audio = MusicManager::GetInstance();
    audio->setVoiceSwitchSet(!audio->getVoiceSwitchSet());
    refreshButtons();
}

void QvGameSet::touchBtnExit() {
    // In a game the parent has to be a PlayHost; with any other parent the cast gives null and the
    // touch does nothing.
    if (!m_inGame) {
        SceneFlow::showTitle();
    } else if (auto* play = dynamic_cast<PlayHost*>(parent())) {
        play->game_pause();
    }
}

} // namespace hexpot
