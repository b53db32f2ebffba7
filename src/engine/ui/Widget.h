#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

/// A node of a user interface, anchored at its centre. While it is shown and touch-enabled it swallows the touches
/// that begin on it. A release outside it, or a drag that scrolls the view around it, is a cancel.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchEventType)>;

    Widget();

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    /// Does not enable touches by itself.
    void setTouchHandler(TouchHandler handler) { m_handler = std::move(handler); }
    /// A disabled widget takes no touch; its look does not change.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// A button that is not bright shows its disabled picture; it still takes touches.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    /// Whether a touch that begins at this screen point would be taken, were nothing above it.
    bool takesTouchAt(Vec2 point) const;

    Insets margin() const { return m_margin; }
    /// Hangs the widget's top-left corner from that of its parent, which it must have.
    void setMargin(Insets margin);

protected:
    bool isPressed() const { return m_pressed; }
    void onExit() override;
    /// Every touch that the widget takes passes through here.
    virtual void handleTouch(TouchEventType type, const Touch& touch);

private:
    bool liesUnder(Vec2 point) const;
    ScrollView* enclosingScrollView() const;
    void report(TouchEventType type);

    TouchHandler m_handler;
    Insets m_margin;
    /// The one touch that it follows.
    std::optional<int> m_touchId;
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_pressed = false;
    bool m_lostToScrolling = false;
};

/// A container, anchored at its lower-left corner, with an optional plain background.
class Panel : public Widget {
public:
    static Panel* create() { return make<Panel>(); }
    Panel();

    void setBackground(Color color) { m_background = color; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    Color m_background{0, 0, 0, 0};
};

} // namespace engine
