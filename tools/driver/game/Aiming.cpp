#include "driver/game/Aiming.h"

#include <cmath>

#include "play/WyxGameScene.h"

namespace hexpot {
namespace {

/// A flatter shot would need a finger within the band round the launcher that never aims.
constexpr float kFlattestAngle = 80;
constexpr float kAngleStep = 0.5f;

} // namespace

Vec2 directionOf(float angle) {
    return {std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree)};
}

std::optional<Landing> predictLanding(WyxGameScene& layer, float angle) {
    // A real ball, but without a parent, so that nobody sees or hears it.
    Bubble* probe = Bubble::create(BallProperty(BallType::Blue));
    probe->m_bounce_top = layer.levelData().m_mode == LevelMode::Wheel;
    probe->setPosition(layer.launcherPoint());
    probe->shootfire(directionOf(angle));
    for (probe->update(0); probe->m_is_flying; probe->update(0)) {
        if (Bubble* hit = layer.cellHitAt(probe->position())) {
            return Landing{hit, layer.Straighten_pos(*hit, probe->position(), probe->m_velocity)};
        }
    }
    return std::nullopt;
}

std::vector<Aim> possibleAims(WyxGameScene& layer) {
    constexpr int kStepsEachSide = static_cast<int>(kFlattestAngle / kAngleStep);
    std::vector<Aim> aims;
    std::optional<Landing> previous;
    for (int step = -kStepsEachSide; step <= kStepsEachSide; ++step) {
        const float angle = static_cast<float>(step) * kAngleStep;
        const std::optional<Landing> landing = predictLanding(layer, angle);
        if (landing && landing == previous) {
            // The middle moves on at every other step, so that it is always an angle which was tried.
            Aim& fan = aims.back();
            fan.width += kAngleStep;
            fan.angle = angle - std::floor(fan.width / kAngleStep / 2) * kAngleStep;
        } else if (landing) {
            aims.push_back({*landing, angle, kAngleStep});
        }
        previous = landing;
    }
    return aims;
}

} // namespace hexpot
