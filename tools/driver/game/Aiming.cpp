#include "driver/game/Aiming.h"

#include <cmath>

#include "play/WyxGameScene.h"

namespace hexpot {
namespace {

using Moments = std::vector<AimTable::Moment>;

constexpr float kAngleStep = 0.5f;

/// The whole flight, as if the board were empty.
Moments fly(const WyxGameScene& layer, float angle) {
    // A real ball, but without a parent, so that nobody sees or hears it.
    Bubble* probe = Bubble::create(BallProperty(BallType::Blue));
    probe->m_bounce_top = layer.levelData().m_mode == LevelMode::Wheel;
    probe->setPosition(layer.launcherPoint());
    probe->shootfire(directionOf(angle));
    Moments moments;
    for (probe->update(0); probe->m_is_flying; probe->update(0)) {
        moments.push_back({probe->position(), probe->m_velocity});
    }
    return moments;
}

/// The shot at one angle, as the narrowest of fans.
std::optional<Aim> follow(WyxGameScene& layer, float angle, const Moments& moments) {
    bool bounced = false;
    for (const auto& [position, velocity] : moments) {
        bounced |= velocity != moments.front().velocity;
        if (Bubble* hit = layer.cellHitAt(position)) {
            return Aim{{hit, layer.Straighten_pos(*hit, position, velocity)}, angle, kAngleStep, bounced};
        }
    }
    return std::nullopt;
}

} // namespace

Vec2 directionOf(float angle) {
    return {std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree)};
}

AimTable::AimTable(WyxGameScene& layer) : m_layer(layer) {
    constexpr int kStepsEachSide = static_cast<int>(kFlattestAngle / kAngleStep);
    for (int step = -kStepsEachSide; step <= kStepsEachSide; ++step) {
        const float angle = static_cast<float>(step) * kAngleStep;
        m_flights.push_back({angle, fly(layer, angle)});
    }
}

std::vector<Aim> AimTable::aims() const {
    std::vector<Aim> fans;
    bool previousLanded = false;
    for (const auto& [angle, moments] : m_flights) {
        const std::optional<Aim> aim = follow(m_layer, angle, moments);
        if (aim && previousLanded && aim->landing == fans.back().landing) {
            // The middle moves on at every other step, so that it is always an angle which was tried.
            Aim& fan = fans.back();
            fan.width += kAngleStep;
            fan.angle = angle - std::floor(fan.width / kAngleStep / 2) * kAngleStep;
        } else if (aim) {
            fans.push_back(*aim);
        }
        previousLanded = aim.has_value();
    }
    return fans;
}

std::optional<float> AimTable::missingAngle() const {
    std::optional<float> steepest;
    for (const auto& [angle, moments] : m_flights) {
        if ((!steepest || std::abs(angle) < std::abs(*steepest)) && !follow(m_layer, angle, moments)) {
            steepest = angle;
        }
    }
    return steepest;
}

} // namespace hexpot
