/*
 * Moves an inner panel up and down behind a clip, driven by a finger, the wheel or leftover speed.
 * Touches come in through followTouch, which scrolls at once and adds up the distance; update()
 * turns that distance into a speed while the finger is down, and coasts on the speed once it is
 * gone. Every move ends in setOffset, which clamps and stops; scrollBy restores the speed unless
 * an edge was hit.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/DrawList.h"

namespace engine {
namespace {

/// How far a finger may slip and still be a tap.
constexpr float kDragThreshold = 12;
/// Per second; a coasting view travels its speed divided by this.
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 10;
constexpr float kWheelDistance = 160;
/// The weight of the latest step in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;

} // namespace

ScrollView::ScrollView() : m_inner(Panel::create()) {
    addChild(m_inner);
    setTouchEnabled(true);
    listenToTouches().wheel = [this](float notches) {
        // The wheel takes over: a widget that was removed under a finger never reports its release.
        m_finger.reset();
        // One notch adds 160 * 4 = 640 pixels per second, which friction uses up over about 160
        // pixels.
        m_velocity += notches * kWheelDistance * kFriction;
    };
}

void ScrollView::onEnter() {
    m_finger.reset();
    scheduleUpdate();
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    setInnerSize(m_inner->contentSize());
}

void ScrollView::setInnerSize(Size size) {
    m_inner->setContentSize({std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
    setOffset(offset());
}

float ScrollView::maxOffset() const {
    // Not negative as long as the inner area is sized through setInnerSize; the std::clamp in
    // setOffset needs that.
    return m_inner->contentSize().height - contentSize().height;
}

void ScrollView::setOffset(float offset) {
    m_velocity = 0;
    m_inner->setPositionY(-std::clamp(offset, 0.0f, maxOffset()));
}

void ScrollView::jumpToPercent(float percent) {
    setOffset(maxOffset() * (1 - percent / 100));
}

void ScrollView::scrollBy(float distance) {
    const float wanted = offset() + distance;
    const float velocity = m_velocity;
    setOffset(wanted);
    if (offset() == wanted) {
        m_velocity = velocity;
    }
}

bool ScrollView::followTouch(TouchEventType type, const Touch& touch) {
    if (type == TouchEventType::Began) {
        m_finger = touch.id;
        m_dragging = false;
        m_lastFingerY = touch.location.y;
        m_velocity = 0;
    }
    if (m_finger != touch.id) {
        return false;
    }
    m_dragging = m_dragging || std::abs(touch.location.y - touch.start.y) > kDragThreshold;
    if (m_dragging) {
        // The first step of a drag includes the slip before it: from y 100 to 115 the offset
        // changes by -15, so the content catches up with the finger.
        const float distance = std::exchange(m_lastFingerY, touch.location.y) - touch.location.y;
        m_draggedThisStep += distance;
        scrollBy(distance);
    }
    if (type == TouchEventType::Ended || type == TouchEventType::Cancelled) {
        m_finger.reset();
    }
    return m_dragging;
}

void ScrollView::handleTouch(TouchEventType type, const Touch& touch) {
    followTouch(type, touch);
    Panel::handleTouch(type, touch);
}

void ScrollView::update(float dt) {
    const float dragged = std::exchange(m_draggedThisStep, 0.0f);
    if (m_finger) {
        // A finger held still feeds in zeros, so the speed fades before the release: 160 becomes
        // 96, then 57.6.
        m_velocity = std::lerp(m_velocity, dragged / dt, kSpeedSmoothing);
    } else if (std::abs(m_velocity) > kRestingSpeed) {
        scrollBy(m_velocity * dt);
        // Without the floor, a dt above 0.25 would turn the speed around.
        m_velocity *= std::max(1 - kFriction * dt, 0.0f);
    }
}

void ScrollView::drawSubtree(DrawList& list, const Transform& toScreen, float parentAlpha) const {
    list.pushClip({{}, contentSize()}, toScreen);
    Panel::drawSubtree(list, toScreen, parentAlpha);
    list.popClip();
}

} // namespace engine
