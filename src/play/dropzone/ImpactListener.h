#pragma once

#include <box2d/b2_world_callbacks.h>

namespace hexpot {

/// Turns the contacts of falling balls into points, sounds and sparks on the play layer.
class ImpactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
};

} // namespace hexpot
