/*
 * Sizes a layer to the design area when it is made, and shifts its transform so that its position
 * means the lower-left corner.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(visibleSize());
    setAnchor({0.5f, 0.5f});
}

Transform Layer::toParent() const {
    Transform transform = Node::toParent();
    // Node puts the anchor point at the position. Adding the anchor's offset, (360, 640) for 720
    // by 1280, puts the lower-left corner there instead.
    transform.origin += contentSize().at(anchor());
    return transform;
}

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    list.addRect({{}, contentSize()}, {toScreen, tint});
}

} // namespace engine
