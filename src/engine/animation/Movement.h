#pragma once

#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// Keyframed motion, shared by armatures and layout animations.
namespace engine {

class Json;

/// How a bone or a widget stands at one moment.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    Color color;
    /// Index into a bone's pictures; negative for none.
    int picture = 0;
};

enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Red, Green, Blue, Picture };

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Leads into this key.
    Easing easing = Easing::Linear;
};

struct Curve {
    Channel channel = Channel::X;
    /// Never empty; by rising time.
    std::vector<Keyframe> keys;

    float valueAt(float time) const;
};

/// The curves that move one named bone or widget.
struct Track {
    std::string target;
    std::vector<Curve> curves;

    Pose apply(Pose rest, float time) const;
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    std::vector<Track> tracks;
};

Movement readMovement(const Json& json, std::string name);

} // namespace engine
