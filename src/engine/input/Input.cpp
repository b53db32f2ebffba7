/*
 * Routes touches, keys and wheel turns to listeners on the running scene's nodes. A new touch is
 * offered from the topmost node down, and the listeners that accept it become claims, kept by
 * touch id. Later events of that touch go to those claims alone, through `tell`, until it ends or
 * is cancelled. Handlers may change the scene, the listeners or the touch map, so the code works
 * on copies, holds references and checks again before each call.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

// Walks the subtree front to back: children with a z of 0 or more in reverse, the node itself,
// then the rest. It relies on the children being sorted by rising z: for -1, 0 and 2 the order is
// 2, 0, node, -1.
template <class Test>
void collect(Node& node, const Test& listens, std::vector<RefPtr<Node>>& found) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child) {
        collect(**child, listens, found);
    }
    if (listens(node)) {
        found.emplace_back(&node);
    }
    for (; child != children.rend(); ++child) {
        collect(**child, listens, found);
    }
}

/// The nodes of the running scene that pass the test, from the topmost down.
template <class Test>
std::vector<RefPtr<Node>> topmostFirst(const Test& listens) {
    std::vector<RefPtr<Node>> found;
    if (Scene* scene = Director::get().runningScene()) {
        collect(*scene, listens, found);
    }
    return found;
}

bool covers(const TouchListener& listener, Vec2 location) {
    return !listener.covers || listener.covers(location);
}

} // namespace

/// Each handler runs in a batch of the store, so that what one touch changes is saved together.
void Input::touchBegan(int id, Vec2 location) {
    const Store::Batch batch;
    // An id still tracked never got its end, so its old claims are cancelled before the new touch
    // begins.
    if (const auto lost = m_touches.extract(id)) {
        tell(lost.mapped(), &TouchListener::cancelled);
    }
    TrackedTouch tracked{{id, location, location}, {}};
    for (Node* node : topmostFirst([](const Node& candidate) { return candidate.m_touchListener != nullptr; })) {
        const std::shared_ptr<TouchListener> listener = node->m_touchListener;
        // An earlier handler may have taken this node out of the scene or changed its listener
        // since the list was made.
        if (!node->isRunning() || !listener || !listener->began || !covers(*listener, location)) {
            continue;
        }
        // Called on a copy, since a handler may replace itself.
        if (std::function(listener->began)(tracked.touch)) {
            tracked.claims.push_back({node, listener});
            if (listener->swallows) {
                break;
            }
        }
    }
    // Entered only after the handlers have run, so within `began` isFollowedBy does not yet find
    // this touch.
    m_touches.emplace(id, std::move(tracked));
}

void Input::touchMoved(int id, Vec2 location) {
    const Store::Batch batch;
    if (const auto found = m_touches.find(id); found != m_touches.end()) {
        found->second.touch.location = location;
        // A copy, since a handler may call cancelTouches and empty the map.
        tell(TrackedTouch(found->second), &TouchListener::moved);
    }
}

void Input::touchEnded(int id, Vec2 location) {
    const Store::Batch batch;
    if (const auto ended = m_touches.extract(id)) {
        ended.mapped().touch.location = location;
        tell(ended.mapped(), &TouchListener::ended);
    }
}

void Input::cancelTouches() {
    const Store::Batch batch;
    for (const auto& [id, tracked] : std::exchange(m_touches, {})) {
        tell(tracked, &TouchListener::cancelled);
    }
}

bool Input::isFollowedBy(int id, const Node& node) const {
    const auto found = m_touches.find(id);
    return found != m_touches.end() &&
           std::ranges::any_of(found->second.claims, [&](const Claim& claim) { return claim.node == &node; });
}

void Input::tell(const TrackedTouch& tracked, Handler handler) {
    for (const Claim& claim : tracked.claims) {
        const std::shared_ptr<TouchListener> listener = claim.listener.lock();
        if (!listener || !claim.node || !claim.node->isRunning()) {
            continue;
        }
        if (const auto callback = *listener.*handler) {
            callback(tracked.touch);
        }
    }
}

void Input::keyReleased(Key key) {
    const Store::Batch batch;
    for (const Node* node : topmostFirst([](const Node& candidate) { return candidate.m_keyListener != nullptr; })) {
        if (const auto listener = node->m_keyListener; listener && node->isRunning()) {
            listener(key);
        }
    }
}

void Input::wheelTurned(Vec2 location, float notches) {
    const Store::Batch batch;
    // Only the topmost swallowing node under the point counts; the climb from it through its
    // parents stops at the first wheel handler. Nodes beneath it are not tried.
    const auto beneath = topmostFirst([location](const Node& candidate) {
        const auto& listener = candidate.m_touchListener;
        return listener && listener->swallows && covers(*listener, location);
    });
    for (const Node* node = beneath.empty() ? nullptr : beneath.front().get(); node; node = node->parent()) {
        if (node->m_touchListener && node->m_touchListener->wheel) {
            std::function(node->m_touchListener->wheel)(notches);
            return;
        }
    }
}

} // namespace engine
