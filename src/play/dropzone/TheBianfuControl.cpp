/*
 * Keeps up to six bats out, at random spots that leave room for balls to pass. A bat comes from
 * the pool, flies to its spot and gets a body only on arrival; when no spot is found, one of the
 * lowest level is promoted instead. On leaving, the body goes first, then the bat flies up, and
 * losing its parent marks it free in the pool. The side counts and the order of the bodies must
 * stay in step with m_bats.
 */
#include "play/dropzone/TheBianfuControl.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/actions/Actions.h"
#include "play/dropzone/gamePhysicalNode.h"
#include "services/MusicManager.h"
#include "services/Random.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr std::size_t kMostBats = 6;
constexpr int kMostBatsOnASide = 4;
/// The bats that are out may leave no room for another.
constexpr int kMostSpotsTried = 500;
constexpr float kOffScreen = 100;

float screenWidth() {
    return visibleSize().width;
}

float batSize() {
    return 0.057777778f * screenWidth();
}

/// The least distance between two bats: a ball and a bat's body.
float batSpacing() {
    // The factor is twice kBatRadius in gamePhysicalNode.cpp, so the two must change together.
    // With a width of 750 and cells of 60, the spacing is 60 + 26.7 = 86.7.
    return cellSize() + 0.035555556f * screenWidth();
}

int wholeCell() {
    return static_cast<int>(cellSize());
}

bool isLeft(Vec2 spot) {
    return spot.x < screenWidth() / 2;
}

/// From half a cell to three cells below that height.
Vec2 randomSpot(float bandY) {
    const int top = static_cast<int>(bandY - static_cast<float>(wholeCell()) / 2);
    const int y = top - randomBelow(2 * wholeCell() + wholeCell() / 2);
    const int fromLeft = randomBelow(static_cast<int>(screenWidth()) - static_cast<int>(batSize()));
    return {batSize() / 2 + static_cast<float>(fromLeft), y};
}

/// A ball could not pass between a bat here and the wall.
bool crowdsAWall(Vec2 spot) {
    const float clearance = std::min(spot.x, screenWidth() - spot.x) - batSize() / 2;
    // A bat flush with the wall leaves no gap and is accepted. With cells of 60 and a bat 44 wide,
    // x = 22 leaves 0 and passes, x = 72 leaves 50 and is refused, x = 82 leaves 60 and passes.
    return clearance > 0 && clearance < cellSize();
}

/// The launcher and the next ball to its right stay uncovered.
bool coversTheLauncher(Vec2 spot) {
    const float cellsFromCentre = (spot.x - screenWidth() / 2) / static_cast<float>(wholeCell());
    return cellsFromCentre > -1 && cellsFromCentre < 2;
}

} // namespace

void TheBianfuControl::init_bian_pool() {
    m_bat_pool.emplace_back(TheBianfu::create());
}

void TheBianfuControl::init_bianfu(Vec2 from) {
    if (const std::optional<Vec2> spot = m_bats.size() < kMostBats ? findSpot() : std::nullopt) {
        send(from, *spot);
    } else {
        promoteOne();
    }
}

void TheBianfuControl::promoteOne() {
    // The first of equals is returned, so among the lowest bats the oldest is promoted.
    const auto lowest = std::ranges::min_element(m_bats, {}, [](const TheBianfu* bat) { return bat->m_bat_level; });
    if (lowest == m_bats.end() || (*lowest)->m_bat_level == BatLevel::Gold) {
        return;
    }
    playSound((*lowest)->m_bat_level == BatLevel::Blue ? SoundTag::YellowBatArrives : SoundTag::BlueBatArrives);
    (*lowest)->shenglevel();
}

std::optional<Vec2> TheBianfuControl::findSpot() const {
    for (int tried = 0; tried < kMostSpotsTried; ++tried) {
        const Vec2 spot = randomSpot(m_band_y);
        if (!crowdsAWall(spot) && !coversTheLauncher(spot) && isFree(spot)) {
            return spot;
        }
    }
    return std::nullopt;
}

bool TheBianfuControl::isFree(Vec2 spot) const {
    // Compares m_spot, not the position, so a bat still on its way already holds its place.
    const auto isNear = [spot](const TheBianfu* bat) { return std::trunc(bat->m_spot.distance(spot)) < batSpacing(); };
    return std::ranges::none_of(m_bats, isNear) && (isLeft(spot) ? m_left_count : m_right_count) < kMostBatsOnASide;
}

int& TheBianfuControl::countOnSideOf(Vec2 spot) {
    return isLeft(spot) ? m_left_count : m_right_count;
}

void TheBianfuControl::send(Vec2 from, Vec2 spot) {
    playSound(SoundTag::BlueBatArrives);
    auto newestFirst = m_bat_pool | std::views::reverse;
    const auto idle = std::ranges::find(newestFirst, nullptr, [](const TheBianfu* bat) { return bat->parent(); });
    TheBianfu* bat = idle != newestFirst.end() ? *idle : m_bat_pool.emplace_back(TheBianfu::create());

    const Vec2 offScreen{isLeft(spot) ? -kOffScreen : screenWidth() + kOffScreen, screenWidth()};
    bat->setPosition(from == Vec2{} ? offScreen : from);
    bat->setScale(batSize() / TheBianfu::m_base_size);
    bat->m_spot = spot;
    parent()->addChild(bat, PlayZ::kBats);
    // Balls pass through the bat until add_box runs. Each flight in takes the same half second,
    // which keeps the bodies in the order of m_bats, as bianfu_fly needs.
    bat->run(sequence(moveTo(0.5f, spot), call([this, bat] { add_box(bat); })));
    m_bats.emplace_back(bat);
    ++countOnSideOf(spot);
}

void TheBianfuControl::add_box(TheBianfu* bat) {
    m_dropZone->add_box(bat);
}

void TheBianfuControl::comb_false() {
    if (m_bats.empty()) {
        return;
    }
    playSound(SoundTag::BatLeaves);
    playSound(SoundTag::BatFlapping);
    bianfu_fly();
    bianfu_fly();
}

// Does nothing while the oldest bat is still flying in and has no body. As it destroys a body, it
// must not be called during a physics step.
void TheBianfuControl::bianfu_fly() {
    // Bats arrive in the order in which they were sent, so the oldest body is the oldest bat's.
    if (m_bats.empty() || !m_dropZone->removeOldestBat()) {
        return;
    }
    TheBianfu* bat = m_bats.front();
    bat->run(sequence(moveTo(1, {bat->position().x, visibleSize().height}), call([bat] { delete_self(bat); })));
    // Uses the spot that chose the counter in send, so the same one goes down again.
    --countOnSideOf(bat->m_spot);
    // The pool still holds the bat, so it outlives this entry while it flies off.
    m_bats.erase(m_bats.begin());
}

} // namespace hexpot
