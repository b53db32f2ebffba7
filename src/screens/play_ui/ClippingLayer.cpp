/*
 * Covers the screen in darkness with one round hole, and decides for each touch whether the parent
 * overlay goes. Until a hole is cut, a touch anywhere removes the parent.
 */
#include "screens/play_ui/ClippingLayer.h"

namespace hexpot {
namespace {

constexpr int kDarkness = 153;

} // namespace

ClippingLayer::ClippingLayer() : m_clip(InvertedClip::create()) {
    addChild(m_clip);
    m_clip->addChild(ColorLayer::create(kBlack, kDarkness));
    listenToTouches().began = [this](const Touch& touch) { return onStencilTouchBegan(touch); };
}

void ClippingLayer::setStencil(float diameter, Vec2 centre) {
    const float radius = diameter / 2;
    CircleNode* hole = CircleNode::create(radius);
    hole->setPosition(centre);
    m_clip->stencil()->addChild(hole);
    // A diameter of 90 at (200, 300) gives the square from (155, 255) to (245, 345), so its dark
    // corners count too.
    m_hitRect = Rect{centre - Vec2{radius, radius}, {diameter, diameter}};
}

bool ClippingLayer::onStencilTouchBegan(const Touch& touch) {
    return m_hitRect && m_hitRect->contains(touch.location) ? rectEvent() : anotherEvent();
}

bool ClippingLayer::rectEvent() {
    parent()->removeFromParent();
    return false;
}

bool ClippingLayer::anotherEvent() {
    if (!m_hitRect) {
        parent()->removeFromParent();
    }
    return m_hitRect.has_value();
}

} // namespace hexpot
