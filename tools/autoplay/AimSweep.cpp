#include "autoplay/AimSweep.h"

#include <cmath>

#include "engine/core/Log.h"
#include "play/NodeLine.h"
#include "screens/play_ui/GameBottomPanel.h"

namespace hexpot::autoplay {
namespace {

/// Far more than any flight takes from the launcher to the top and back.
constexpr int kMostFrames = 1000;
/// Sideways from the launcher, where a finger aims at nothing.
constexpr float kReleaseOffset = 200;

struct Flight {
    Bubble* hit = nullptr;
    Vec2 place;
    bool bounced = false;
};

/// A ball of the launcher's kind, flown by its own steps, and stopped as the play layer stops it. It has the layer
/// as its parent, for the layer is what it asks, but it never joins the board.
Flight fly(WyxGameScene& layer, Vec2 direction) {
    const RefPtr<Bubble> ball = Bubble::create(BallProperty(layer.queue().front()->m_type));
    ball->m_bounce_top = layer.levelData().m_mode == LevelMode::Wheel;
    ball->setVisible(false);
    layer.addChild(ball.get());
    ball->setPosition(layer.launcherPoint());
    ball->shootfire(direction);
    const Vec2 heading = ball->m_velocity;
    Flight flight;
    for (int frame = 0; frame < kMostFrames && ball->m_life > 0; ++frame) {
        ball->update(0);
        flight.bounced |= ball->m_velocity != heading;
        // As the layer does it, in each frame.
        if (ball->m_life > 0 && ball->m_at_cell) {
            if (Bubble* hit = layer.cellHitAt(ball->position())) {
                flight = {hit, layer.Straighten_pos(*hit, ball->position(), ball->m_velocity), flight.bounced};
                break;
            }
            ball->m_at_cell = false;
        }
    }
    ball->removeFromParent();
    return flight;
}

void note(AimCounts& counts, float angle) {
    if (counts.faultsNoted < std::ssize(counts.faultAngles)) {
        counts.faultAngles.at(static_cast<std::size_t>(counts.faultsNoted)) = angle;
    }
    ++counts.faultsNoted;
}

void compare(AimCounts& counts, WyxGameScene& layer, float angle, const Flight& flight) {
    const AimPath& path = layer.guide().path();
    const int faultsBefore = counts.disagreements();
    ++counts.aims;
    if (!path.target) {
        ++counts.unmarked;
        counts.unforeseen += flight.hit ? 1 : 0;
    } else if (!flight.hit) {
        ++counts.lost;
    } else {
        counts.otherCell += flight.hit != path.target ? 1 : 0;
        counts.otherPlace += flight.place != layer.Straighten_pos(*path.target, path.end, path.heading) ? 1 : 0;
    }
    if (flight.hit) {
        const bool wrongRow = layer.litRow() != layer.magicRowOf(*flight.hit);
        ++(flight.bounced ? counts.bankedMagic : counts.directMagic);
        (flight.bounced ? counts.bankedMagicWrong : counts.directMagicWrong) += wrongRow ? 1 : 0;
    }
    if (counts.disagreements() > faultsBefore) {
        note(counts, angle);
    }
}

} // namespace

AimCounts& AimCounts::operator+=(const AimCounts& other) {
    aims += other.aims;
    unmarked += other.unmarked;
    lost += other.lost;
    unforeseen += other.unforeseen;
    otherCell += other.otherCell;
    otherPlace += other.otherPlace;
    directMagic += other.directMagic;
    directMagicWrong += other.directMagicWrong;
    bankedMagic += other.bankedMagic;
    bankedMagicWrong += other.bankedMagicWrong;
    return *this;
}

AimCounts sweepAims(LevelDriver& driver) {
    AimCounts counts;
    WyxGameScene& layer = driver.layer();
    counts.swept = layer.isGoalReached();
    if (counts.swept) {
        return counts;
    }
    driver.tap(driver.find<GameBottomPanel>()->button(ItemTag::Magic));
    if (layer.queue().front()->m_type != BallType::Magic) {
        throw DriverError("the magic ball does not load");
    }
    const Vec2 launcher = layer.launcherPoint();
    constexpr int kStepsEachSide = static_cast<int>(kSweptAngle / kSweepStep);
    for (int step = -kStepsEachSide; step <= kStepsEachSide; ++step) {
        const float angle = static_cast<float>(step) * kSweepStep;
        const Vec2 finger = driver.aimPoint(angle);
        // The first touch begins to aim, the others move it, as a finger that sweeps the board would.
        step == -kStepsEachSide ? driver.press(finger) : driver.moveTo(finger);
        if (!layer.guide().isVisible()) {
            throw DriverError(formatted("the guide does not show at %g degrees", angle));
        }
        compare(counts, layer, angle, fly(layer, (finger - launcher).normalized()));
    }
    // Level with the launcher, the release fires nothing.
    driver.release(launcher + Vec2{kReleaseOffset, 0});
    driver.step();
    if (!layer.canAim()) {
        throw DriverError("the sweep has fired a ball");
    }
    counts.swept = true;
    return counts;
}

std::string describe(const AimCounts& counts) {
    std::string text = formatted(
        "%d aims, %d without a mark: %d lost, %d stopped unforeseen, %d on another cell, %d in another place; "
        "magic rows wrong in %d of %d direct and %d of %d banked",
        counts.aims, counts.unmarked, counts.lost, counts.unforeseen, counts.otherCell, counts.otherPlace,
        counts.directMagicWrong, counts.directMagic, counts.bankedMagicWrong, counts.bankedMagic);
    if (counts.faultsNoted > 0) {
        text += "; at";
        for (int index = 0; index < std::min<int>(counts.faultsNoted, std::ssize(counts.faultAngles)); ++index) {
            text += formatted(" %g", counts.faultAngles.at(static_cast<std::size_t>(index)));
        }
        text += counts.faultsNoted > std::ssize(counts.faultAngles) ? " ..." : "";
    }
    return text;
}

} // namespace hexpot::autoplay
