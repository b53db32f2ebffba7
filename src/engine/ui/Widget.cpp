/*
 * Turns raw touches into events for a widget's handler, and gives up a touch once the scroll view
 * around it starts to drag. The listener asks takesTouchAt whether a touch hits, then passes the
 * one followed finger to handleTouch, which updates the pressed state and calls report().
 * m_touchId is set from the beginning of a touch to its end, and onExit clears it for a widget
 * removed in between.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/DrawList.h"
#include "engine/ui/ScrollView.h"

namespace engine {

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
}

void Widget::setTouchEnabled(bool enabled) {
    // Switching off leaves the listener in place: takesTouchAt then refuses new touches, and one
    // already followed is reported as cancelled if it is released meanwhile.
    m_touchEnabled = enabled;
    if (!enabled) {
        return;
    }
    // A second finger is swallowed like the first, but only the first is followed.
    const auto follow = [this](TouchEventType type) {
        return [this, type](const Touch& touch) {
            if (m_touchId == touch.id) {
                handleTouch(type, touch);
            }
        };
    };
    TouchListener& listener = listenToTouches();
    listener.covers = [this](Vec2 point) { return takesTouchAt(point); };
    listener.began = [this](const Touch& touch) {
        if (!m_touchId) {
            handleTouch(TouchEventType::Began, touch);
        }
        return true;
    };
    listener.moved = follow(TouchEventType::Moved);
    listener.ended = follow(TouchEventType::Ended);
    listener.cancelled = follow(TouchEventType::Cancelled);
}

bool Widget::takesTouchAt(Vec2 point) const {
    if (!m_touchEnabled || !m_enabled || !isShown() || !liesUnder(point)) {
        return false;
    }
    // A widget scrolled out of the view's window must not take touches there.
    const Widget* view = enclosingScrollView();
    return !view || view->liesUnder(point);
}

bool Widget::liesUnder(Vec2 point) const {
    return Rect{{}, contentSize()}.contains(toScreen().inverse().apply(point));
}

ScrollView* Widget::enclosingScrollView() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) {
            return view;
        }
    }
    return nullptr;
}

void Widget::handleTouch(TouchEventType type, const Touch& touch) {
    const bool isOver = type == TouchEventType::Ended || type == TouchEventType::Cancelled;
    m_touchId = isOver ? std::nullopt : std::optional(touch.id);
    if (type == TouchEventType::Began) {
        m_lostToScrolling = false;
    }
    ScrollView* view = enclosingScrollView();
    // The view is told even after the widget has lost the touch, or the drag would stop at once.
    const bool scrolls = view && view->followTouch(type, touch);
    if (m_lostToScrolling) {
        return;
    }
    m_lostToScrolling = scrolls;
    const bool isOnIt = !scrolls && takesTouchAt(touch.location);
    m_pressed = isOnIt && !isOver;
    report(scrolls || (isOver && !isOnIt) ? TouchEventType::Cancelled : type);
}

void Widget::report(TouchEventType type) {
    // Called through a copy, as the handler may replace m_handler while it runs.
    if (const TouchHandler handler = m_handler) {
        handler(this, type);
    }
}

void Widget::onExit() {
    m_touchId.reset();
    m_pressed = false;
}

void Widget::setMargin(Insets margin) {
    m_margin = margin;
    const Size size = contentSize();
    // In a parent 600 high, a top margin of 20 and a height of 50 put the lower edge at 530. The
    // sizes of this moment count, so they must be set first.
    const Vec2 lowerLeft{margin.left, parent()->contentSize().height - margin.top - size.height};
    setPosition(lowerLeft + size.at(anchor()));
}

Panel::Panel() {
    setAnchor({});
}

void Panel::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    list.addRect({{}, contentSize()}, {toScreen, modulate(m_background, tint)});
}

} // namespace engine
