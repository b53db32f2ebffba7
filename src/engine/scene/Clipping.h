#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A solid circle round the node's position, in the node's colour.
class CircleNode : public Node {
public:
    static CircleNode* create(float radius) { return make<CircleNode>(radius); }
    explicit CircleNode(float radius) : m_radius(radius) {}

    std::vector<Vec2> outline(const Transform& transform) const;

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    float m_radius;
};

/// Shows its children everywhere except inside the circles of its stencil.
class InvertedClip : public Node {
public:
    static InvertedClip* create() { return make<InvertedClip>(); }
    InvertedClip();

    /// Never drawn: each CircleNode added to it cuts a hole.
    Node* stencil() const { return m_stencil; }

protected:
    void drawSubtree(DrawList& list, const Transform& toScreen, float parentAlpha) const override;

private:
    Node* m_stencil;
};

} // namespace engine
