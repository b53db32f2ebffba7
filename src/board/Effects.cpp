/*
 * Builds the actions and colours for hits, pushes, score labels, combos and the launcher. The
 * action builders start nothing themselves: they return an action or a list of steps for the
 * caller to run. The other functions tint the node or particles they are given. The numbers sit in
 * the tables at the top, with label timings in frames that are turned into seconds by kKeyframe.
 */
#include <algorithm>
#include <array>
#include <span>

#include "board/AlgorithmFunc.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Particles.h"
#include "engine/scene/Director.h"

namespace hexpot {
namespace {

/// The label effects are keyed at 30 frames a second.
constexpr float kKeyframe = 0.033f;

// clang-format off
constexpr std::array<Vec2, 13> kWobbleDirections{{
    {0.33f, 0.66f}, {0, 1}, {-0.33f, 0.66f}, {-0.66f, 0.33f}, {-1, 0}, {-0.33f, -0.66f}, {-0.66f, -0.33f},
    {0, -1}, {0.33f, -0.66f}, {0.66f, -0.33f}, {1, 0}, {0.66f, 0.33f}, {0.33f, 0.66f}}};
// clang-format on
constexpr std::array<Vec2, 6> kPushDirections{{{0.5f, 0.5f}, {-0.5f, 0.5f}, {-1, 0}, {-0.5f, -0.5f}, {0, -1}, {1, 0}}};

/// How a black hole draws in one ring of cells.
struct Pull {
    /// Of the ring's cells from the hole, while they are at rest.
    float distance;
    /// The share of that distance which is left at the height of the pull.
    float share;
    /// The least share left to a cell that is nearer than usual.
    float nearShare;
};

// Entry 0 belongs to ring 1, the cells nearest the hole.
constexpr std::array<Pull, 3> kPulls{{{68, 0.8f, 0.75f}, {135, 0.9f, 0.85f}, {202, 0.998f, 0.898f}}};

// Both colour tables are indexed by colourIndex(), so their order must match it.
constexpr std::array<Color, kColourCount> kShieldColours{
    {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}, {128, 0, 255}}};
constexpr std::array<Color, kColourCount> kSparkColours{
    {{0, 40, 220}, {0, 255, 0}, {255, 0, 0}, {255, 124, 0}, {255, 0, 255}}};

struct LauncherGlow {
    BallType type;
    /// None leaves the particles as they are.
    std::optional<Color> particles;
    const char* halo;
};

// Kept apart from the table because it also serves types that are not listed.
constexpr LauncherGlow kRedGlow{BallType::Red, Color{255, 0, 0}, "aim_fx_halo_red.png"};
constexpr std::array<LauncherGlow, 8> kLauncherGlows{{
    {BallType::Blue, Color{35, 159, 255}, "aim_fx_halo_blue.png"},
    {BallType::Green, Color{0, 255, 0}, "aim_fx_halo_green.png"},
    kRedGlow,
    {BallType::Yellow, Color{255, 255, 0}, "aim_fx_halo_yellow.png"},
    {BallType::Violet, Color{255, 0, 255}, "aim_fx_halo_purple.png"},
    {BallType::Lava, Color{255, 0, 255}, "aim_fx_halo_magic.png"},
    {BallType::Rainbow, std::nullopt, "rainbow.png"},
    {BallType::Magic, kWhite, "aim_fx_halo_magic.png"},
}};

// One step of the score label. `stretch` multiplies just the first scale value, and `rise` is
// added to the height reached so far.
struct RiseKey {
    float frames;
    float stretch;
    float rise;
};

// The rises add up to 41, and the final fade adds 14 more.
constexpr std::array<RiseKey, 5> kScoreRise{{{2, 1, 0}, {2, 1.2f, 7}, {2, 0.9f, 9}, {5, 0.86f, 16}, {3, 1.06f, 9}}};

struct PulseKey {
    float frames;
    float scale;
};

// The last key repeats scale 2, which holds the label still for 12 frames. The whole pulse takes
// 24 frames, about 0.79 s.
constexpr std::array<PulseKey, 7> kComboPulse{{{1, 0.4f}, {4, 1.8f}, {2, 2.4f}, {1, 2.1f}, {2, 1.8f}, {2, 2}, {12, 2}}};
constexpr std::array<PulseKey, 2> kComboSparkPulse{{{8, 0.4f}, {4, 1}}};

/// Out and back along one of the directions; `strength` 1 is a hundredth of the screen's width.
Action jolt(std::span<const Vec2> directions, int place, float strength) {
    constexpr float kSecondsEachWay = 0.055f;
    const bool listed = place >= 0 && place < std::ssize(directions);
    // A place outside the table gets the diagonal (1, 1) instead of failing.
    const Vec2 direction = listed ? directions[static_cast<std::size_t>(place)] : Vec2{1, 1};
    // On a screen 1000 wide, strength 2 and direction (-1, 0) give (-20, 0). The second move takes
    // back the first, so the node ends where it started.
    const Vec2 offset = direction * (visibleSize().width / 100 * strength);
    return eased(Easing::SineIn, sequence(moveBy(kSecondsEachWay, offset), moveBy(kSecondsEachWay, -offset)));
}

// Gives the share of its distance that a cell keeps. On ring 1, a cell at 34 gets 34 * 0.8 / 68 =
// 0.4; that is below 0.8, so it becomes 0.04 + 0.75 = 0.79. A cell at 102 would get 1.2 and is
// capped at 1, so the pull cannot push it outward. Rings without an entry keep their full
// distance.
float shareLeftByPull(int ring, float distance) {
    if (ring < 1 || ring > std::ssize(kPulls)) {
        return 1;
    }
    const Pull& pull = kPulls.at(static_cast<std::size_t>(ring - 1));
    const float share = std::min(distance * pull.share / pull.distance, 1.0f);
    return share < pull.share ? share / 10 + pull.nearShare : share;
}

std::vector<Action> pulseSteps(std::span<const PulseKey> keys) {
    std::vector<Action> steps;
    for (const PulseKey& key : keys) {
        steps.push_back(scaleTo(key.frames * kKeyframe, key.scale));
    }
    return steps;
}

} // namespace

Action AlgorithmFunc::se_beHit(int place) {
    return jolt(kWobbleDirections, place, 1);
}

Action AlgorithmFunc::beBlow(int place) {
    return jolt(kPushDirections, place, 2);
}

Action AlgorithmFunc::Animal_Hit(int place) {
    return jolt(kWobbleDirections, place, 0.66f);
}

// Both moves go to absolute points, so the cell ends exactly at home even if it was off its place
// at the start. With the hole at (0, 0), a ring 1 cell at (34, 0) is drawn to about (26.9, 0).
Action AlgorithmFunc::xi_beHit(int ring, Vec2 home, Vec2 centre) {
    const Vec2 nearest = centre + (home - centre) * shareLeftByPull(ring, home.distance(centre));
    return eased(Easing::SineIn, sequence(moveTo(0.36f, nearest), moveTo(0.18f, home)));
}

// A type that is no colour leaves the node's tint as it was.
void AlgorithmFunc::SetColorByTag(Node* node, BallType colour) {
    if (isColour(colour)) {
        node->setColor(kShieldColours.at(colourIndex(colour)));
    }
}

void AlgorithmFunc::SetLiziColorByTag(ParticleSystem* particles, BallType colour) {
    if (isColour(colour)) {
        particles->setStartColor(kSparkColours.at(colourIndex(colour)));
    }
}

// After the wait, the label appears in 3 frames, goes through 14 frames of kScoreRise and fades in
// 4, about 0.69 s in all. The steps come as a list, to be run in order.
std::vector<Action> AlgorithmFunc::Add_moveAction(float scale, float wait) {
    constexpr float kAppear = 3 * kKeyframe;
    constexpr float kVanish = 4 * kKeyframe;
    std::vector<Action> steps = actionList(delay(wait), together(scaleTo(kAppear, 0.3f * scale), fadeIn(kAppear)));
    for (const RiseKey& key : kScoreRise) {
        const float seconds = key.frames * kKeyframe;
        steps.push_back(together(scaleTo(seconds, key.stretch * scale, scale), moveBy(seconds, {0, key.rise})));
    }
    steps.push_back(together(moveBy(kVanish, {0, 14}), scaleTo(kVanish, 1.3f * scale), fadeOut(kVanish)));
    return steps;
}

std::vector<Action> AlgorithmFunc::comb_effect() {
    return pulseSteps(kComboPulse);
}

std::vector<Action> AlgorithmFunc::comb_lizi_effect() {
    return pulseSteps(kComboSparkPulse);
}

// A zero second control point means none was given, and the first then serves for both. A control
// point truly at the origin cannot be asked for this way.
Action AlgorithmFunc::GetBezier(float seconds, Vec2 end, Vec2 control1, Vec2 control2) {
    return bezierTo(seconds, control1, control2 == Vec2{} ? control1 : control2, end);
}

// Each round grows and fades for 2 s, then resets in no time. The size drops to 0 before the
// opacity returns, or the full-size picture would show again.
Action AlgorithmFunc::Rainbow_bg_effect(float scale) {
    return forever(sequence(together(scaleTo(2, 2 * scale), fadeOut(2)), scaleTo(0, 0), fadeIn(0)));
}

// Tints the particles and returns the halo's picture name. Unlisted types get the red glow, while
// Rainbow has a halo but leaves the particles' colours alone.
std::string AlgorithmFunc::fasheqi_lizi_color(ParticleSystem* particles, BallType type) {
    const auto listed = std::ranges::find(kLauncherGlows, type, &LauncherGlow::type);
    const LauncherGlow& glow = listed != kLauncherGlows.end() ? *listed : kRedGlow;
    if (glow.particles) {
        particles->setStartColor(*glow.particles);
        particles->setEndColor(*glow.particles);
    }
    return glow.halo;
}

} // namespace hexpot
