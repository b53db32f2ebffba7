#pragma once

#include <functional>
#include <string_view>

#include "driver/game/Aiming.h"
#include "driver/game/GameDriver.h"
#include "notation/Level.h"
#include "play/WyxGameScene.h"
#include "services/SceneFlow.h"

namespace hexpot {

class ClippingLayer;

/// Plays levels with real touches, and audits the board whenever a shot has settled.
class LevelDriver : public GameDriver {
public:
    using GameDriver::GameDriver;

    // Starting

    /// Puts a level in the notation of docs/levels.md in the place of the game's own, and returns its number.
    int writeLevel(std::string_view picture);
    int writeLevel(const notation::Level& level);
    /// Goes to the level's first frame. Throws when the game refuses it.
    void enterLevel(const LevelStart& start);
    /// Sits through the opening, and taps away tips, until a touch would aim or the fire rain has won the level.
    /// A tip with a spotlight costs a shot.
    void waitForPlay();
    /// All three, for a player who is past the first tutorial. The picture's header gives the level's number.
    void startLevel(std::string_view picture, LevelStart choices = {});

    /// True when the tip had a spotlight, and so the tap has fired a ball.
    bool tapAway(const ClippingLayer& tip);

    /// Throws when no level is on the screen.
    WyxGameScene& layer() const;
    /// Null for a free place.
    Bubble* cell(int column, int row) const { return layer().board().at({column, row}); }

    // Shooting. Each `shoot` ends with `settle`.

    /// Changes the ball in the launcher, as if luck had dealt that one.
    void loadLauncher(BallType type);
    /// Where a finger aims at an angle, in degrees clockwise from straight up.
    Vec2 aimPoint(float angle) const;
    /// Lets the ball go, and returns while it flies.
    void fire(float angle);
    /// Returns in the frame in which the flight ends.
    void fireAndLand(float angle);
    void shoot(float angle);
    /// The surest angle that lands a ball in a free place. Throws when there is none.
    float angleInto(int column, int row) const;
    /// The surest angle at which a cell stops the ball.
    float angleAt(int column, int row) const;
    void shootInto(BallType type, int column, int row);
    void shootAt(BallType type, int column, int row);

    /// Waits until nothing moves any more, and throws when the audit finds fault with the board.
    /// When the goal is reached, that is after the bonus shots.
    void settle();

private:
    float surestAngle(const std::function<bool(const Landing&)>& wanted) const;
    bool isStill() const;

    TempFolder m_levels;
};

} // namespace hexpot
