#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window on a taller inner area, scrolled vertically by dragging, with inertia, and by the mouse wheel.
class ScrollView : public Panel {
public:
    static ScrollView* create() { return make<ScrollView>(); }
    ScrollView();

    /// What scrolls belongs in here; the children that a layout gives the view are its children.
    Panel* inner() const { return m_inner; }
    /// The inner area grows to be at least as large as the view, and never shrinks with it.
    void setContentSize(Size size) override;
    void setInnerSize(Size size);

    /// How far the view's lower edge lies above the bottom of the inner area.
    float offset() const { return -m_inner->position().y; }
    /// Held within the inner area. Ends any coasting.
    void setOffset(float offset);
    /// 0 shows the top of the inner area, 100 the bottom.
    void jumpToPercent(float percent);

    /// Follows a touch on the view or on a widget in it; true once that touch has become a drag.
    bool followTouch(TouchEventType type, const Touch& touch);
    void update(float dt) override;

protected:
    void onEnter() override;
    void handleTouch(TouchEventType type, const Touch& touch) override;
    void drawSubtree(DrawList& list, const Transform& toScreen, float parentAlpha) const override;

private:
    float maxOffset() const;
    void scrollBy(float distance);

    Panel* m_inner;
    std::optional<int> m_finger;
    bool m_dragging = false;
    float m_lastFingerY = 0;
    float m_draggedThisStep = 0;
    /// Of the offset, in pixels per second.
    float m_velocity = 0;
};

} // namespace engine
