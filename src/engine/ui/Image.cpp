/*
 * Draws pictures as widgets: a plain image, a button whose look depends on its state, and a bar
 * cut off at a percentage. Names are resolved when they are set, and the pointers that Pictures
 * returns are kept for drawing. Button and LoadingBar draw through Image::draw, except when a
 * button has a separate picture for its state.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/DrawList.h"
#include "engine/scene/Picture.h"

namespace engine {
namespace {

constexpr Color kPressedShade{205, 200, 215};
constexpr Color kDisabledShade{135, 130, 150};

const Picture* findUnlessEmpty(const std::string& name) {
    return name.empty() ? nullptr : Pictures::get().find(name);
}

} // namespace

Image* Image::create(const std::string& picture) {
    auto* image = make<Image>();
    image->setPicture(picture);
    return image;
}

void Image::setPicture(const std::string& name) {
    m_picture = findUnlessEmpty(name);
    if (!m_hasOwnSize) {
        // The base version is called because the override would mark the size as the widget's own,
        // and later pictures would no longer change it.
        Widget::setContentSize(m_picture ? m_picture->size : Size{});
    }
}

void Image::setContentSize(Size size) {
    m_hasOwnSize = true;
    Widget::setContentSize(size);
}

void Image::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (m_picture) {
        list.addStretched(*m_picture, contentSize(), {toScreen, tint, m_additive ? Blend::Additive : Blend::Normal});
    }
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = make<Button>();
    button->setPictures(normal, pressed, disabled);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setPicture(normal);
    m_pressedPicture = findUnlessEmpty(pressed);
    m_disabledPicture = findUnlessEmpty(disabled);
}

void Button::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (isBright() && !isPressed()) {
        Image::draw(list, toScreen, tint);
        return;
    }
    // Not being bright outranks being pressed, so a held button that is not bright shows its
    // disabled look.
    const Picture* own = isBright() ? m_pressedPicture : m_disabledPicture;
    if (own && own != picture()) {
        list.addStretched(*own, contentSize(), {toScreen, tint});
    } else {
        Image::draw(list, toScreen, modulate(tint, isBright() ? kPressedShade : kDisabledShade));
    }
}

LoadingBar* LoadingBar::create(const std::string& picture) {
    auto* bar = make<LoadingBar>();
    bar->setPicture(picture);
    return bar;
}

void LoadingBar::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, 100.0f);
}

void LoadingBar::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (m_percent > 0) {
        // The clip is narrowed, not the picture, so nothing is squeezed: a bar 200 wide at 25
        // percent shows its left 50.
        list.pushClip({{}, {contentSize().width * m_percent / 100, contentSize().height}}, toScreen);
        Image::draw(list, toScreen, tint);
        list.popClip();
    }
}

} // namespace engine
