/*
 * Keeps the tree of nodes, its running state and the walk that draws it. A parent holds references
 * to its children, while a child points back with a plain pointer, so both ends are changed
 * together and m_childrenChanges counts the changes to the list. Entering runs from parent to
 * children and leaving from children to parent. The hooks called on the way may change the tree,
 * so these loops go over a copy of the list and check each child's parent again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/Scheduler.h"

namespace engine {
namespace {

int liveNodes = 0;

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // The scheduler was handed these tasks too, and they refer to this node, so they must be
    // stopped before it is gone.
    for (const auto& task : m_tasks) {
        task->stop();
    }
    for (Node* child : m_children) {
        // A child that is referenced elsewhere outlives its parent and must not keep a dangling
        // pointer.
        child->m_parent = nullptr;
    }
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

Transform Node::toParent() const {
    return Transform::place(m_position, m_rotation, m_scale, m_contentSize.at(m_anchor));
}

Transform Node::toScreen() const {
    return m_parent ? m_parent->toScreen() * toParent() : toParent();
}

Vec2 Node::screenPosition() const {
    // The position is given in the parent's space, so the node's own transform plays no part.
    return m_parent ? m_parent->toScreen().apply(m_position) : m_position;
}

Rect Node::boundingBox() const {
    return toParent().bounds({{}, m_contentSize});
}

bool Node::isShown() const {
    return m_running && m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Node::setZ(int z) {
    if (std::exchange(m_z, z) != z && m_parent) {
        // Erasing drops the parent's reference, which may be the last. `self` keeps the node alive
        // until it is inserted again.
        RefPtr<Node> self = this;
        std::erase(m_parent->m_children, this);
        m_parent->insertChild(std::move(self));
    }
}

void Node::insertChild(RefPtr<Node> child) {
    // The place after all children of equal z: a new 0 among 0, 0, 1 becomes the third.
    const auto place = std::ranges::upper_bound(m_children, child->m_z, {}, [](const Node* node) { return node->m_z; });
    m_children.insert(place, std::move(child));
    ++m_childrenChanges;
}

void Node::addChild(Node* child) {
    addChild(child, child->m_z);
}

void Node::addChild(Node* child, int z) {
    assert(child != nullptr && child != this);
    // Leaves the old parent first, which also clears the running flag, so that the enter below
    // takes effect again.
    child->removeKeepingTasks();
    child->m_z = z;
    child->m_parent = this;
    insertChild(child);
    if (m_running) {
        child->enter();
    }
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(m_children, [name](const Node* child) { return child->m_name == name; });
    return found != m_children.end() ? found->get() : nullptr;
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find_if(m_children, [tag](const Node* child) { return child->m_tag == tag; });
    return found != m_children.end() ? found->get() : nullptr;
}

Node* Node::findNamed(std::string_view name) {
    if (m_name == name) {
        return this;
    }
    for (Node* child : m_children) {
        if (Node* found = child->findNamed(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::removeFromParent() {
    if (m_parent) {
        removeKeepingTasks();
        stopSubtree();
    }
}

void Node::removeKeepingTasks() {
    if (!m_parent) {
        return;
    }
    // Erasing the node from its parent could otherwise destroy it while its own method is still
    // running.
    FramePool::keep(this);
    // The exit hooks still see the parent, and may themselves remove this node.
    exit();
    if (m_parent) {
        Node* parent = std::exchange(m_parent, nullptr);
        std::erase(parent->m_children, this);
        ++parent->m_childrenChanges;
    }
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this) {
            child->removeFromParent();
        }
    }
}

void Node::enter() {
    // Set before the hook, so a child added in onEnter enters at once through addChild. The loop
    // below then finds it running already and does nothing.
    if (std::exchange(m_running, true)) {
        return;
    }
    onEnter();
    for (Node* child : std::vector(m_children)) {
        // A hook may have taken out this node or the child in the meantime.
        if (m_running && child->m_parent == this) {
            child->enter();
        }
    }
}

void Node::exit() {
    if (!std::exchange(m_running, false)) {
        return;
    }
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this) {
            child->exit();
        }
    }
    onExit();
}

void Node::stopSubtree() {
    for (const auto& task : std::exchange(m_tasks, {})) {
        task->stop();
    }
    for (Node* child : m_children) {
        child->stopSubtree();
    }
}

TouchListener& Node::listenToTouches() {
    if (!m_touchListener) {
        m_touchListener = std::make_shared<TouchListener>();
    }
    return *m_touchListener;
}

void Node::visit(DrawList& list, const Transform& parentToScreen, float parentAlpha) const {
    if (m_visible) {
        drawSubtree(list, parentToScreen * toParent(), parentAlpha);
    }
}

void Node::drawSubtree(DrawList& list, const Transform& toScreen, float parentAlpha) const {
    // A parent alpha of 0.5 and an opacity of 51 out of 255 give the children 0.1.
    const float childAlpha = fadesChildren() ? parentAlpha * static_cast<float>(m_color.a) / kOpaque : parentAlpha;
    // The list is sorted by z, so one iterator serves both loops: it stops at the first child that
    // is not negative, and goes on from there after the node's own content.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) {
        (*child)->visit(list, toScreen, childAlpha);
    }
    draw(list, toScreen, m_color.faded(parentAlpha));
    for (; child != m_children.end(); ++child) {
        (*child)->visit(list, toScreen, childAlpha);
    }
}

} // namespace engine
