#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class DrawList;
class Task;

/// Stops the action or timer that it was returned for. Dropping it leaves that running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : m_task(std::move(task)) {}

    void stop() const;
    bool isActive() const;

private:
    std::weak_ptr<Task> m_task;
};

/// An element of the scene graph. Its anchor point stands at its position, measured from the lower-left corner of
/// its parent. Children are drawn by z, then by order of adding; those with a negative z behind their parent.
class Node : public RefCounted {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    /// How many nodes exist, for finding leaks.
    static int liveCount();

    // Placement

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// As fractions of the content size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { m_contentSize = size; }

    virtual Transform toParent() const;
    Transform toScreen() const;
    /// Where the node's position lies on the screen.
    Vec2 screenPosition() const;
    /// The upright box round the content, in the parent's space.
    Rect boundingBox() const;

    // Appearance

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// In the running scene and visible, as are all its ancestors.
    bool isShown() const;
    /// 0 to 255. It fades the children too, except those of a ColorLayer.
    int opacity() const { return m_color.a; }
    void setOpacity(int opacity);
    /// Tints this node alone. The alpha is ignored.
    Color color() const { return {m_color.r, m_color.g, m_color.b}; }
    void setColor(Color color) { m_color = {color.r, color.g, color.b, m_color.a}; }

    // Hierarchy

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int z() const { return m_z; }
    /// A changed z puts the node in front of its siblings of that z.
    void setZ(int z);

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    /// Counts the children added and removed: while it stands, so does the list, names and all but new z orders.
    std::uint64_t childrenChanges() const { return m_childrenChanges; }
    /// Keeps the child's own z. A child that has a parent leaves it first, keeping its actions.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// The first direct child that fits, or null.
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;
    /// This node or the first descendant of that name, or null.
    Node* findNamed(std::string_view name);

    /// Leaves the parent and stops the actions and schedules of the whole subtree. It lives to the end of the frame.
    void removeFromParent();
    /// Leaves the parent; actions and schedules go on when it is next in the running scene.
    void removeKeepingTasks();
    void removeAllChildren();
    /// Whether it is part of the running scene. Only then does it update, act or hear input.
    bool isRunning() const { return m_running; }

    // Time. Whatever starts here takes its first step in the next frame.

    TaskHandle run(Action action);
    void stopAllActions();
    bool hasActions() const;
    /// Has `update` called every step; asking twice changes nothing.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Calls back with the elapsed time every `interval` seconds, at most once a step.
    TaskHandle schedule(float interval, std::function<void(float)> callback);
    TaskHandle scheduleOnce(float seconds, std::function<void()> callback);
    /// Stops the update and all timers.
    void unscheduleAll();
    virtual void update(float /*dt*/) {}

    // Input

    /// The node's touch listener, made on first use.
    TouchListener& listenToTouches();
    void stopListeningToTouches() { m_touchListener.reset(); }
    void listenToKeys(std::function<void(Key)> released) { m_keyListener = std::move(released); }

    /// Draws the node and its subtree.
    void visit(DrawList& list, const Transform& parentToScreen, float parentAlpha) const;

protected:
    /// Called on joining the running scene, before the children are.
    virtual void onEnter() {}
    /// Called on leaving the running scene, after the children have.
    virtual void onExit() {}
    /// Draws the node's own content; `tint` carries its colour and its opacity on screen.
    virtual void draw(DrawList& /*list*/, const Transform& /*toScreen*/, Color /*tint*/) const {}
    /// Draws the content between the children behind it and those in front.
    virtual void drawSubtree(DrawList& list, const Transform& toScreen, float parentAlpha) const;
    virtual bool fadesChildren() const { return true; }

private:
    friend class Director;
    friend class Input;

    void enter();
    void exit();
    void stopSubtree();
    void insertChild(RefPtr<Node> child);
    TaskHandle startTask(std::shared_ptr<Task> task);

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_anchor;
    Size m_contentSize;
    float m_rotation = 0;
    Color m_color;
    bool m_visible = true;
    bool m_running = false;
    int m_z = 0;
    int m_tag = -1;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    std::uint64_t m_childrenChanges = 0;
    std::vector<std::shared_ptr<Task>> m_tasks;
    std::shared_ptr<TouchListener> m_touchListener;
    std::function<void(Key)> m_keyListener;
};

} // namespace engine
