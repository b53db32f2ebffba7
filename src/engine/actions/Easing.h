#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Easing {
    Linear,
    /// Holds the old value until the very end.
    Step,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    ExponentialOut,
    BackIn,
    BackOut,
    ElasticIn,
    ElasticOut,
    BounceOut,
};

/// Maps 0 to 0 and 1 to 1; in between, the springy easings overshoot.
float ease(Easing easing, float fraction);
/// By its name in content files, such as "sineInOut".
std::optional<Easing> easingNamed(std::string_view name);

} // namespace engine
