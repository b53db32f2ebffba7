/*
 * Queues a node's picture on the draw list, whole or cut down to a percentage. Setting a picture
 * also sets the content size, from which the bar measures its clip.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/scene/DrawList.h"
#include "engine/scene/Picture.h"

namespace engine {

Sprite* Sprite::create(const std::string& picture) {
    Sprite* sprite = create();
    sprite->setPicture(picture);
    return sprite;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

void Sprite::setPicture(const Picture* picture) {
    m_picture = picture;
    setContentSize(picture ? picture->size : Size{});
}

void Sprite::setPicture(const std::string& name) {
    setPicture(Pictures::get().find(name));
}

void Sprite::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (m_picture) {
        list.addPicture(*m_picture, {{}, m_picture->size},
                        {toScreen, tint, m_additive ? Blend::Additive : Blend::Normal});
    }
}

ProgressBar* ProgressBar::create(const std::string& picture) {
    auto* bar = make<ProgressBar>();
    bar->setPicture(picture);
    return bar;
}

void ProgressBar::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    // At 25 percent, a rate of (1, 0) gives 1 - 0.75 = 0.25 of the width and the full height.
    const Vec2 shown = Vec2{1, 1} - m_changeRate * (1 - m_percent / 100);
    if (shown.x <= 0 || shown.y <= 0) {
        return;
    }
    // The part is centred on the midpoint, then pushed back inside the picture: 0.25 wide, it
    // starts at 0 for midpoint 0, at 0.375 for 0.5 and at 0.75 for 1.
    const Vec2 from{std::clamp(m_midpoint.x - shown.x / 2, 0.0f, 1 - shown.x),
                    std::clamp(m_midpoint.y - shown.y / 2, 0.0f, 1 - shown.y)};
    const Vec2 extent = contentSize().at(shown);
    list.pushClip({contentSize().at(from), {extent.x, extent.y}}, toScreen);
    // Drawn at full size under the clip, so the picture is cut, not squeezed.
    Sprite::draw(list, toScreen, tint);
    list.popClip();
}

} // namespace engine
