#include "driver/game/Aiming.h"

#include <cmath>
#include <limits>

#include "board/Grid.h"
#include "play/WyxGameScene.h"

namespace hexpot {
namespace {

using Moments = std::vector<AimTable::Moment>;

constexpr float kAngleStep = 0.5f;

/// Stands in for the play layer under a ball that flies over an empty board, and notes each point at which the layer
/// would be asked whether a cell stops it.
class FlightRecorder : public Node, public BubbleHost {
public:
    explicit FlightRecorder(float ceiling) : m_ceiling(ceiling) {}

    void play_wall_sound(WallKind /*kind*/) override {}
    std::vector<RefPtr<Armature>>& comboEffectPool() override { return m_effects; }
    float flightCeiling() const override { return m_ceiling; }
    bool stopsFlight(const Bubble& ball) override {
        moments.push_back({ball.position(), ball.m_velocity});
        return false;
    }

    Moments moments;

private:
    float m_ceiling;
    std::vector<RefPtr<Armature>> m_effects;
};

/// A board that scrolls down later has its ceiling lower; this much is kept for one that rises.
constexpr float kCeilingMargin = 300;

/// The whole flight, as if the board were empty.
Moments fly(const WyxGameScene& layer, float angle) {
    const RefPtr<FlightRecorder> recorder = make<FlightRecorder>(layer.flightCeiling() + kCeilingMargin);
    // A real ball, but out of the scene, so that nobody sees or hears it.
    const RefPtr<Bubble> probe = Bubble::create(BallProperty(BallType::Blue));
    recorder->addChild(probe.get());
    probe->m_bounce_top = layer.levelData().m_mode == LevelMode::Wheel;
    probe->setPosition(layer.launcherPoint());
    probe->shootfire(directionOf(angle));
    while (probe->m_is_flying) {
        probe->update(0);
    }
    probe->removeFromParent();
    return std::move(recorder->moments);
}

/// The heights on the screen beyond which no cell can stop a ball. Most of a flight lies outside them, and a moment
/// there needs no search of the cells.
struct Reach {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();

    explicit Reach(const WyxGameScene& layer) {
        // A cell stops a ball that comes nearer than a cell's width, with room for rounding.
        const float margin = cellSize();
        for (const Bubble* cell : layer.board().cells()) {
            const float height = layer.fromBoard(cell->position()).y;
            lowest = std::min(lowest, height - margin);
            highest = std::max(highest, height + margin);
        }
    }

    bool contains(Vec2 point) const { return point.y >= lowest && point.y <= highest; }
};

/// The shot at one angle, as the narrowest of fans.
std::optional<Aim> follow(WyxGameScene& layer, const Reach& reach, float angle, const Moments& moments) {
    bool bounced = false;
    for (const auto& [position, velocity] : moments) {
        bounced |= velocity != moments.front().velocity;
        if (!reach.contains(position)) {
            continue;
        }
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
    const Reach reach(m_layer);
    for (const auto& [angle, moments] : m_flights) {
        const std::optional<Aim> aim = follow(m_layer, reach, angle, moments);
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
    const Reach reach(m_layer);
    for (const auto& [angle, moments] : m_flights) {
        if ((!steepest || std::abs(angle) < std::abs(*steepest)) && !follow(m_layer, reach, angle, moments)) {
            steepest = angle;
        }
    }
    return steepest;
}

} // namespace hexpot
