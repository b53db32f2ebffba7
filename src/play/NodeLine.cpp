/*
 * Traces the play layer's present aim and shows it as a row of dot sprites. initLine has the path
 * worked out by traceAim, lets the scene light the target's row, keeps the whole path for later
 * readers and only then shortens its own copy for showDots. The sprites form a pool that grows to
 * the longest row shown so far and is reused for each new aim.
 */
#include "play/NodeLine.h"

#include <array>

#include "play/AimPath.h"
#include "play/WyxGameScene.h"

namespace hexpot {
namespace {

// The order is fixed: each glowing picture stands kGlowingDots after its plain one, so blue is 0
// and glowing blue 6.
constexpr std::array kDotPictures{"BlueLine.png",         "GreenLine.png",        "RedLine.png",
                                  "YellowLine.png",       "PurpleLine.png",       "WhiteLine.png",
                                  "BlueLine_light.png",   "GreenLine_light.png",  "RedLine_light.png",
                                  "YellowLine_light.png", "PurpleLine_light.png", "WhiteLine_light.png"};
constexpr int kWhiteDot = 5;
constexpr int kGlowingDots = 6;
constexpr std::size_t kDotsAfterReflection = 2;
constexpr int kPlayZ = 1;
/// Above the board, while the blue potion shows off.
constexpr int kDemonstrationZ = 4;

} // namespace

line::line() {
    change_type(kWhiteDot);
    setScale(1.1f);
}

void line::change_type(int index) {
    setPicture(kDotPictures.at(index));
}

NodeLine::NodeLine() {
    setName("LineNode");
    setVisible(false);
}

void NodeLine::initLine(WyxGameScene& scene) {
    AimPath path =
        traceAim(scene.launcherPoint(), scene.m_aim_dir,
                 {.bouncesAtTop = scene.isMode(LevelMode::Wheel) && scene.m_touch_ball_type != BallType::Fire,
                  .ceiling = scene.flightCeiling(),
                  .cellAt = [&scene](Vec2 point) { return scene.cellHitAt(point); }});
    scene.highlightRowOf(path.target);
    // Stored before the cut below, so path() still has the dots that are not shown.
    m_path = path;

    int look = isColour(scene.m_touch_ball_type) ? colourIndex(scene.m_touch_ball_type) : kWhiteDot;
    if (scene.m_potion_blue) {
        look += kGlowingDots;
    } else {
        // With 12 direct dots out of 20, 14 stay. The minimum keeps resize from padding a shorter
        // path with extra points.
        path.dots.resize(std::min(path.dots.size(), path.directDots + kDotsAfterReflection));
    }
    showDots(path.dots, look);
    setZ(scene.isPlaying() ? kPlayZ : kDemonstrationZ);
    setVisible(true);
}

void NodeLine::showDots(const std::vector<Vec2>& points, int look) {
    while (m_line_vt.size() < points.size()) {
        addChild(m_line_vt.emplace_back(line::create()));
    }
    for (std::size_t index = 0; index < m_line_vt.size(); ++index) {
        line* dot = m_line_vt[index];
        // With 10 sprites and 7 points, the last three are hidden and skipped, so points is not
        // read past its end.
        dot->setVisible(index < points.size());
        if (dot->isVisible()) {
            dot->change_type(look);
            dot->setPosition(points[index]);
        }
    }
}

} // namespace hexpot
