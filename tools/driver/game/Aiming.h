#pragma once

#include <optional>
#include <vector>

#include "data/Prelude.h"

// Where shots would go, for whoever plays in the player's stead. Angles are degrees clockwise from straight up.
namespace hexpot {

class Bubble;
class WyxGameScene;

/// A flatter shot would need a finger within the band round the launcher that never aims.
constexpr float kFlattestAngle = 80;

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
    bool isBankShot = false;
};

Vec2 directionOf(float angle);

/// The flights of all the shots that a finger can make. They are slow to work out, and hold for the whole level.
class AimTable {
public:
    explicit AimTable(WyxGameScene& layer);

    /// Those that land on the board as it is now, from left to right.
    std::vector<Aim> aims() const;
    /// The steepest angle at which the ball would be lost.
    std::optional<float> missingAngle() const;

    /// The ball where it is tested against the board.
    struct Moment {
        Vec2 position;
        Vec2 velocity;
    };

private:
    struct Flight {
        float angle;
        std::vector<Moment> moments;
    };

    WyxGameScene& m_layer;
    std::vector<Flight> m_flights;
};

inline std::vector<Aim> possibleAims(WyxGameScene& layer) {
    return AimTable(layer).aims();
}

} // namespace hexpot
