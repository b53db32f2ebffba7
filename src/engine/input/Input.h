#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// Hands touches, keys and the mouse wheel to the listeners in the running scene. Points are design pixels.
class Input : public Service<Input> {
public:
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// Ends every touch in progress without effect.
    void cancelTouches();
    void keyReleased(Key key);
    void wheelTurned(Vec2 location, float notches);

    /// Whether the node's listener has taken a touch that is in progress.
    bool isFollowedBy(int id, const Node& node) const;

private:
    struct Claim {
        WeakPtr<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    struct TrackedTouch {
        Touch touch;
        std::vector<Claim> claims;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static void tell(const TrackedTouch& tracked, Handler handler);

    std::map<int, TrackedTouch> m_touches;
};

} // namespace engine
