#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen, placed by its lower-left corner but scaled and turned about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    Transform toParent() const override;
};

/// A layer filled with one colour. It starts transparent, and its opacity does not fade its children.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color color = kBlack, int opacity = 0) { return make<ColorLayer>(color, opacity); }
    explicit ColorLayer(Color color = kBlack, int opacity = 0);

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;
    bool fadesChildren() const override { return false; }
};

/// The root of everything on one screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

} // namespace engine
