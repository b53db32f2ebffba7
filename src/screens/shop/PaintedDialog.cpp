/*
 * Puts a dialog together in code from a centred background sprite and buttons that are children of
 * that sprite. Button positions are therefore in the background's own coordinates, which place()
 * supplies, and the buttons follow the background when it moves or scales.
 */
#include "screens/shop/PaintedDialog.h"

#include "app/host/AdAdapter.h"
#include "engine/scene/Director.h"
#include "services/Widgets.h"

namespace hexpot {

PaintedDialog::PaintedDialog(DialogStyle style, const char* background)
    : Dialog(style), m_background(Sprite::create(background)) {
    m_background->setPosition(visibleSize().at({0.5f, 0.5f}));
    content()->addChild(m_background);
}

Button* PaintedDialog::addButton(const char* name, const char* picture, Vec2 position) {
    Button* button = Button::create(picture);
    button->setName(name);
    button->setPosition(position);
    m_background->addChild(button);
    return button;
}

void PaintedDialog::addCloseButton(Vec2 position, std::function<void()> close) {
    bindButton(addButton("Button_close", "newres/btn_close.png", position), std::move(close));
}

Button* PaintedDialog::addVideoButton(Vec2 position) {
    constexpr const char* kLit = "newres/btn_free.png";
    constexpr const char* kDim = "newres/btn_free1.png";
    Button* button = addButton("Button_video", kLit, position);
    button->setPictures(kLit, kDim, kDim);
    // Asked once, when the button is made. A video that becomes ready later does not light the
    // button of an open dialog.
    const bool hasVideo = AdAdapter::hasAwardVideo();
    button->setBright(hasVideo);
    button->setEnabled(hasVideo);
    return button;
}

} // namespace hexpot
