#pragma once

#include <string>
#include <vector>

#include "autoplay/Game.h"

// What the autoplayer makes of the games that it has played.
namespace hexpot::autoplay {

constexpr const char* kCsvHeading = "level,seed,player,result,shots_left,score,stars,frames";

std::string csvRow(const Record& record);
/// A few lines for each player: its wins in each part of the game, and its stars.
std::string summary(const std::vector<Record>& records);
/// The difficulty curve as an SVG picture: the wins on each level, against those intended.
/// Names the fingerprint of the levels that were played, by which a test sees that the picture is still current.
std::string curvePicture(const std::vector<Record>& records, const std::string& fingerprint);
/// The fingerprint that a curve picture names; empty for none.
std::string fingerprintInCurve(const std::string& picture);

} // namespace hexpot::autoplay
