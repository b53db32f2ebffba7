#pragma once

#include <optional>
#include <vector>

#include "data/Prelude.h"

// Where shots would go, for whoever plays in the player's stead. Angles are degrees clockwise from straight up.
namespace hexpot {

class Bubble;
class WyxGameScene;

/// How an ordinary ball's flight would end.
struct Landing {
    /// The cell that stops it.
    Bubble* hit = nullptr;
    /// The place that it then takes.
    Vec2 place;

    bool operator==(const Landing&) const = default;
};

/// A fan of neighbouring angles that all end alike.
struct Aim {
    Landing landing;
    /// The middle of the fan.
    float angle = 0;
    float width = 0;
};

Vec2 directionOf(float angle);
/// Nothing when the ball would be lost.
std::optional<Landing> predictLanding(WyxGameScene& layer, float angle);
/// Every shot that a finger can make and that lands, from left to right.
std::vector<Aim> possibleAims(WyxGameScene& layer);

} // namespace hexpot
