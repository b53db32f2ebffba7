#pragma once

#include <array>
#include <string>

#include "driver/game/LevelDriver.h"

// Whether the aiming guide tells the truth: on a level's opening, every aim that a finger can make is traced by the
// guide and then flown by a ball, and the two are compared.
namespace hexpot::autoplay {

/// Degrees either side of straight up.
constexpr float kSweptAngle = 79;
constexpr float kSweepStep = 0.5f;

/// Plain data, because it crosses from one process to another.
struct AimCounts {
    int aims = 0;
    /// The guide marks no cell.
    int unmarked = 0;
    /// The guide marks a cell, and the ball is lost.
    int lost = 0;
    /// The guide marks none, and a cell stops the ball.
    int unforeseen = 0;
    /// A cell other than the marked one stops the ball.
    int otherCell = 0;
    /// The ball takes another place than the one beside the guide's end.
    int otherPlace = 0;
    /// Magic balls that land, straight or off a wall, and those among them that clear another row than the lit one.
    int directMagic = 0;
    int directMagicWrong = 0;
    int bankedMagic = 0;
    int bankedMagicWrong = 0;
    /// The first few angles at which something disagrees.
    std::array<float, 6> faultAngles{};
    int faultsNoted = 0;
    /// False when the sweep could not be made. An opening that has already won the level leaves nothing to aim at,
    /// and counts as swept.
    bool swept = false;

    int disagreements() const {
        return lost + unforeseen + otherCell + otherPlace + directMagicWrong + bankedMagicWrong;
    }
    AimCounts& operator+=(const AimCounts& other);
};

/// Sweeps the opening of the level on the screen, with a magic ball loaded from the item bar, which must have one.
/// Leaves the board as it was.
AimCounts sweepAims(LevelDriver& driver);

/// "317 aims, 2 lost, ...", and the angles of the first faults.
std::string describe(const AimCounts& counts);

} // namespace hexpot::autoplay
