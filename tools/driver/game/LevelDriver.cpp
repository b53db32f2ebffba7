/*
 * Plays a level through touches: it writes the level to a folder searched before the content,
 * enters it, waits out the opening, and then aims and fires. Angles for a wanted cell or place
 * come from the table of possible aims. Waiting is done by stepping the game until a condition
 * holds, and a settled shot ends with an audit that throws on any fault.
 */
#include "driver/game/LevelDriver.h"

#include <algorithm>

#include "data/BubbleDataMgr.h"
#include "driver/game/BoardAudit.h"
#include "engine/storage/Files.h"
#include "notation/Parse.h"
#include "screens/play_ui/ClippingLayer.h"
#include "screens/shop/GetPropItem.h"

namespace hexpot {
namespace {

/// Of game time: the longest opening, or a hundred bonus shots.
constexpr float kPatienceSeconds = 90;
/// From the launcher to the finger, which then stays on the screen at any angle.
constexpr float kFingerDistance = 340;
/// Longer than any wobble, glide or delayed reveal of a cell.
constexpr float kCalmSeconds = 0.7f;

} // namespace

int LevelDriver::writeLevel(std::string_view picture) {
    return writeLevel(notation::parseLevel(picture));
}

int LevelDriver::writeLevel(const notation::Level& level) {
    m_levels.write(notation::fileNameOf(level.number), notation::toCsv(level));
    Files::get().prependSearchPath(m_levels.path());
    return level.number;
}

void LevelDriver::enterLevel(const LevelStart& start) {
    playerData().setCurrentLv(start.level);
    playerData().Readm_propslist(start.level);
    // A refused level gives null, and the throw comes before the running scene is replaced.
    Scene* level = WyxGameScene::scene(start.level, start.potion, start.addTen, start.lava, start.sprite);
    if (!level) {
        throw DriverError("the game refuses level " + std::to_string(start.level));
    }
    Director::get().replaceScene(level);
    step();
}

void LevelDriver::waitForPlay() {
    // A frame that finds a tip never counts as ready, even if the tap removes it; a later frame
    // must confirm. A tap that fired a ball is settled first, and after that the tip is only
    // tested for null, since it may be gone.
    const auto isReady = [this] {
        const auto* tip = find<ClippingLayer>();
        if (tip && tapAway(*tip)) {
            settle();
        }
        // The search of the whole scene last, since it is asked on every frame of a long opening.
        return !tip && (layer().canAim() || layer().isGoalReached()) && !find<GetPropItem>();
    };
    waitFor("play to start", isReady, kPatienceSeconds);
}

bool LevelDriver::tapAway(const ClippingLayer& tip) {
    // Copied before the tap, because the answer is needed after the tip may have been removed.
    const std::optional<Rect> spotlight = tip.hitRect();
    // Level with the launcher, a touch that gets through does not aim.
    tapAt(spotlight ? spotlight->centre() : layer().launcherPoint() + Vec2{kFingerDistance, 0});
    return spotlight.has_value();
}

// The number in the picture's header replaces any level set in the choices.
void LevelDriver::startLevel(std::string_view picture, LevelStart choices) {
    choices.level = writeLevel(picture);
    playerData().setFirstLogin(false);
    enterLevel(choices);
    waitForPlay();
}

WyxGameScene& LevelDriver::layer() const {
    auto* found = dynamic_cast<WyxGameScene*>(scene()->childTagged(WyxGameScene::kTag));
    if (!found) {
        throw DriverError("no level is being played");
    }
    return *found;
}

void LevelDriver::loadLauncher(BallType type) {
    Bubble* ball = layer().queue().at(0);
    if (type == BallType::Lava) {
        ball->Change_to_Lave_fireshoot(true);
    } else {
        ball->change_type(type);
    }
}

// At 0 degrees the finger is 340 straight above the launcher, at 90 it would be 340 to its right.
Vec2 LevelDriver::aimPoint(float angle) const {
    return layer().launcherPoint() + directionOf(angle) * kFingerDistance;
}

void LevelDriver::fire(float angle) {
    waitFor("the launcher to be ready", [this] { return layer().canAim(); });
    // Held by reference so that the ball can still be examined after the release, whatever the
    // game does with its queue.
    const RefPtr<Bubble> ball = layer().queue().at(0);
    press(aimPoint(angle));
    step();
    release(aimPoint(angle));
    // This happens, for example, when the angle is flatter than kFlattestAngle, where a finger
    // does not aim.
    if (!ball->m_is_flying) {
        throw DriverError("the touch fired no ball");
    }
}

void LevelDriver::fireAndLand(float angle) {
    fire(angle);
    const RefPtr<Bubble> ball = layer().queue().front();
    // A flying ball stays in the queue until its flight ends. Holding it keeps its address from
    // being reused, so a new ball cannot be mistaken for it.
    waitFor("the flight to end", [&] { return !contains(layer().queue(), ball); });
}

void LevelDriver::shoot(float angle) {
    fire(angle);
    settle();
}

float LevelDriver::angleInto(int column, int row) const {
    return surestAngle([place = Vec2{column, row}](const Landing& landing) { return landing.place == place; });
}

float LevelDriver::angleAt(int column, int row) const {
    return surestAngle([target = cell(column, row)](const Landing& landing) { return landing.hit == target; });
}

// Picks the middle of the widest matching fan, which leaves the most room for error: of fans 2 and
// 5 degrees wide, the second wins, and of equal ones the leftmost. The aims are worked out anew on
// each call, as the board changes between shots.
float LevelDriver::surestAngle(const std::function<bool(const Landing&)>& wanted) const {
    std::vector<Aim> aims = possibleAims(layer());
    std::erase_if(aims, [&wanted](const Aim& aim) { return !wanted(aim.landing); });
    if (aims.empty()) {
        throw DriverError("no shot gets there");
    }
    return std::ranges::max(aims, {}, &Aim::width).angle;
}

void LevelDriver::shootInto(BallType type, int column, int row) {
    loadLauncher(type);
    shoot(angleInto(column, row));
}

void LevelDriver::shootAt(BallType type, int column, int row) {
    loadLauncher(type);
    shoot(angleAt(column, row));
}

bool LevelDriver::isStill() const {
    const WyxGameScene& play = layer();
    // After the goal is reached, balls left in the queue are still to be played as bonus shots, so
    // a pause between them is not the end.
    const bool bonusShotsLeft = play.isGoalReached() && !play.queue().empty();
    const auto isDying = [](const Node* child) {
        const auto* bubble = dynamic_cast<const Bubble*>(child);
        return bubble && bubble->isDying();
    };
    return play.isAtRest() && play.fallingBalls().empty() && !bonusShotsLeft && !play.hasActions() &&
           !play.boardNode()->hasActions() && std::ranges::none_of(play.boardNode()->children(), isDying);
}

void LevelDriver::settle() {
    float calm = 0;
    const auto hasBeenStill = [&] {
        // Adds up unbroken stillness, and one moving frame sets it back to zero. At 60 frames a
        // second, 0.7 seconds takes about 42 still frames in a row.
        calm = isStill() ? calm + Director::get().animationInterval() : 0;
        return calm >= kCalmSeconds;
    };
    waitFor("the shot to settle", hasBeenStill, kPatienceSeconds);

    std::string report;
    // The audit must wait for the calm, since dying cells and flood marks count as faults. All
    // faults go into one exception.
    for (const std::string& fault : auditBoard(layer())) {
        report += "\n  " + fault;
    }
    if (!report.empty()) {
        throw DriverError("the board fails its audit:" + report);
    }
}

} // namespace hexpot
