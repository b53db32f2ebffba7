// From the finger to the shot.

#include "board/AlgorithmFunc.h"
#include "board/Items.h"
#include "play/NodeLine.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/ShootPanel.h"

namespace hexpot {
namespace {

/// Seconds after a landing in which no touch aims.
constexpr float kRestAfterLanding = 0.1f;
/// A touch this near to the launcher's height would aim too flat.
constexpr float kDeadBand = 50;
/// A touch that begins above this share of the height aims at itself; one below aims away from itself.
constexpr float kAimUpLine = 0.28125f;

} // namespace

void WyxGameScene::listenForAiming() {
    TouchListener& listener = listenToTouches();
    listener.began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.ended = [this](const Touch& touch) { onTouchEnded(touch); };
    listener.cancelled = [this](const Touch&) { abandonAim(); };
}

bool WyxGameScene::canAim() const {
    return m_touch_on && !m_input_blocked && !m_ball_flying && !m_shoot_vt.empty() && m_land_time >= kRestAfterLanding;
}

bool WyxGameScene::onTouchBegan(const Touch& touch) {
    if (std::exchange(m_swallow_next_touch, false)) {
        return false;
    }
    if (!mayBeginAimAt(touch.location)) {
        abandonAim();
        return false;
    }
    ++m_touch_count;
    m_aim_up = touch.location.y > kAimUpLine * m_height;
    m_touch_ball_type = waitingBall(0)->m_type;
    findLowestRow();
    aimThrough(touch.location);
    return true;
}

bool WyxGameScene::mayBeginAimAt(Vec2 point) {
    if (!canAim()) {
        return false;
    }
    if (!check_noMoneyUseItem()) {
        m_buy_item = *loadedItem();
        show_windows_buy_Gold();
        return false;
    }
    return std::abs(point.y - launcherPoint().y) >= kDeadBand && !isOnSwapHint(point);
}

bool WyxGameScene::isOnSwapHint(Vec2 point) const {
    const Widget* hint = m_shoot_panel->swapHint();
    return hint->toScreen().bounds({{}, hint->contentSize()}).contains(point);
}

bool WyxGameScene::cancelsAim(Vec2 point) const {
    const float rise = point.y - launcherPoint().y;
    return (m_aim_up ? rise : -rise) < kDeadBand || m_ball_flying || m_goal_reached || isOnSwapHint(point);
}

void WyxGameScene::onTouchMoved(const Touch& touch) {
    if (m_touch_count == 0 || cancelsAim(touch.location)) {
        hideAim();
    } else {
        aimThrough(touch.location);
    }
}

void WyxGameScene::onTouchEnded(const Touch& touch) {
    const bool fires = m_touch_count == 1 && !cancelsAim(touch.location);
    abandonAim();
    if (fires) {
        shoot();
    }
}

void WyxGameScene::aimThrough(Vec2 point) {
    auxiliaryLine(point);
    fireshoot_lizi(m_aim_dir);
}

void WyxGameScene::auxiliaryLine(Vec2 point) {
    m_aim_dir = (point - launcherPoint()).normalized();
    m_line->initLine(*this);
}

void WyxGameScene::followHeldAim() {
    // A wheel turns and cells move under a finger that holds still, and the guide must show the way as it is now.
    if (m_touch_count > 0 && m_line->isVisible() && !m_ball_flying) {
        m_line->initLine(*this);
    }
}

void WyxGameScene::fireshoot_lizi(Vec2 direction) {
    m_launcher_particles->setRotation((m_aim_up ? 90.0f : 270.0f) - direction.angle() / kRadiansPerDegree);
    m_launcher_particles->setVisible(true);
}

void WyxGameScene::highlightRowOf(const Bubble* target) {
    // The row that the ball will clear, which for the ceiling is the top row.
    if (!target || loadedItem() != ItemTag::Magic || m_aim_row == magicRowOf(*target)) {
        return;
    }
    clearRowHighlight();
    m_aim_row = magicRowOf(*target);
    for (Bubble* cell : m_board.row(*m_aim_row)) {
        if (cell->m_type != BallType::Anchor) {
            cell->magic_light();
        }
    }
}

void WyxGameScene::clearRowHighlight() {
    if (const std::optional<int> row = std::exchange(m_aim_row, std::nullopt)) {
        for (Bubble* cell : m_board.row(*row)) {
            cell->clear_magic_light();
        }
    }
}

void WyxGameScene::hideAim() {
    m_launcher_particles->setVisible(false);
    m_line->delete_line();
    clearRowHighlight();
}

void WyxGameScene::abandonAim() {
    m_touch_count = 0;
    hideAim();
}

} // namespace hexpot
