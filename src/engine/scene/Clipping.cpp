/*
 * Draws circles as 64-sided polygons and uses the same outlines as clips that cut holes in a
 * node's children.
 */
#include "engine/scene/Clipping.h"

#include "engine/scene/DrawList.h"

namespace engine {

std::vector<Vec2> CircleNode::outline(const Transform& transform) const {
    constexpr int kSides = 64;
    std::vector<Vec2> corners;
    for (int i = 0; i < kSides; ++i) {
        // Corner 16 lies at 360 * 16 / 64 = 90 degrees.
        const float angle = 360 * kRadiansPerDegree * static_cast<float>(i) / kSides;
        corners.push_back(transform.apply(Vec2{std::cos(angle), std::sin(angle)} * m_radius));
    }
    return corners;
}

void CircleNode::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    list.addPolygon(outline({}), {toScreen, tint});
}

InvertedClip::InvertedClip() : m_stencil(Node::create()) {
    m_stencil->setVisible(false);
    addChild(m_stencil);
}

void InvertedClip::drawSubtree(DrawList& list, const Transform& toScreen, float parentAlpha) const {
    int holes = 0;
    for (const Node* shape : m_stencil->children()) {
        if (const auto* circle = dynamic_cast<const CircleNode*>(shape)) {
            // The stencil is not drawn with the tree, so its transform and the circle's are
            // applied here.
            list.pushClip(circle->outline(toScreen * m_stencil->toParent() * circle->toParent()), true);
            ++holes;
        }
    }
    Node::drawSubtree(list, toScreen, parentAlpha);
    // As many pops as pushes, so the clips do not reach what is drawn after this node.
    for (; holes > 0; --holes) {
        list.popClip();
    }
}

} // namespace engine
