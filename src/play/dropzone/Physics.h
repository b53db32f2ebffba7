#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "data/Prelude.h"
#include "engine/scene/Node.h"

// How the drop zone's nodes and Box2D's bodies correspond.
namespace hexpot {

constexpr float kPixelsPerMetre = 32;

/// The collision category of a body's fixtures.
enum class BodyKind : std::uint16_t { Wall = 1, Ball = 2, Bat = 4, Rim = 8 };

inline b2Vec2 toMetres(Vec2 pixels) {
    return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre};
}

inline Vec2 toPixels(b2Vec2 metres) {
    return {metres.x * kPixelsPerMetre, metres.y * kPixelsPerMetre};
}

inline BodyKind kindOf(const b2Fixture& fixture) {
    return static_cast<BodyKind>(fixture.GetFilterData().categoryBits);
}

/// The node that a body stands for; null for the walls.
inline Node* nodeOf(b2Body& body) {
    return reinterpret_cast<Node*>(body.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

} // namespace hexpot
