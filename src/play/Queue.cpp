// The shooter queue: where its balls are shown, the swap, firing, and keeping its colours useful.

#include <array>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "engine/animation/Particles.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

/// Of a ball's full size, by QueueSlot.
constexpr std::array kSlotScales{1.0f, 0.6f, 0.4f, 0.6f};
/// The squash and stretch of a ball on its way to another slot.
constexpr std::array<Vec2, 4> kWobble{{{1.05f, 0.95f}, {1.1f, 1.1f}, {1.15f, 1.05f}, {0.95f, 1}}};
/// Firing with this many balls in the queue sounds a warning.
constexpr std::size_t kFewBalls = 5;
constexpr int kRainbowHaloZ = 10;

// The slot's number is the index into kSlotScales, so both must keep the same order. A ball with a
// base scale of 0.5 in the second slot gets 0.5 * 0.6 = 0.3.
float scaleIn(QueueSlot slot, const Bubble& ball) {
    return ball.m_base_scale * kSlotScales.at(static_cast<std::size_t>(slot));
}

// Goes from one size to the other in five equal keys, of which the first four are distorted by
// kWobble and the last is exact. From 1 to 0.4 the sizes are 0.88, 0.76, 0.64, 0.52 and 0.4, and
// the first key is drawn at 0.924 by 0.836.
Action wobbleTo(float seconds, float from, float to) {
    constexpr float kKeys = kWobble.size() + 1;
    std::vector<Action> keys;
    float size = from;
    for (const Vec2 stretch : kWobble) {
        size += (to - from) / kKeys;
        keys.push_back(scaleTo(seconds / kKeys, size * stretch.x, size * stretch.y));
    }
    keys.push_back(scaleTo(seconds / kKeys, to));
    return sequence(std::move(keys));
}

} // namespace

// Needs the shoot panel, so init_ui() must have run.
void WyxGameScene::fillQueue() {
    for (int shot = 0; shot < m_level_data.m_shots; ++shot) {
        BallType colour = randomColour(m_level_data.m_colours);
        // A colour equal to its neighbour's is drawn again once, which makes pairs rarer but does
        // not rule them out.
        if (shot > 0 && colour == m_shoot_vt.back()->m_type) {
            colour = randomColour(m_level_data.m_colours);
        }
        m_shoot_vt.emplace_back(makeQueueBall(colour));
    }
    for (std::size_t place = 0; place < shownPlaces(); ++place) {
        m_shoot_panel->slot(slotOf(place))->setVisible(true);
        putInSlot(waitingBall(place), slotOf(place));
        // Until the opening brings them in.
        waitingBall(place)->setVisible(false);
    }
    update_shoot_num();
}

Bubble* WyxGameScene::makeQueueBall(BallType type) const {
    Bubble* ball = Bubble::create(BallProperty(type));
    ball->m_bounce_top = isMode(LevelMode::Wheel);
    return ball;
}

// Place 0 is the next ball to fire. During a flight the shot still sits at the front of
// m_shoot_vt, so the places start one further on: with five balls and one flying, place 0 is index
// 1 and place 4 gives null.
Bubble* WyxGameScene::waitingBall(std::size_t place) const {
    const std::size_t index = place + (m_ball_flying ? 1 : 0);
    return index < m_shoot_vt.size() ? m_shoot_vt[index].get() : nullptr;
}

// With the red potion each place has the slot of its own number. Without it, whatever waits behind
// the launcher uses the one slot Single.
QueueSlot WyxGameScene::slotOf(std::size_t place) const {
    return place == 0 || m_potion_red ? static_cast<QueueSlot>(place) : QueueSlot::Single;
}

Vec2 WyxGameScene::launcherPoint() const {
    return m_shoot_panel->slotPoint(QueueSlot::Launcher);
}

// A ball joins the scene when it first gets a slot. Its actions are stopped first, as a move still
// running would carry it away from the slot again.
void WyxGameScene::putInSlot(Bubble* ball, QueueSlot slot) {
    if (!ball->parent()) {
        addChild(ball, PlayZ::kLauncherPanel);
    }
    ball->stopAllActions();
    ball->setPosition(m_shoot_panel->slotPoint(slot));
    ball->setScale(scaleIn(slot, *ball));
}

// Stopping the old actions also drops their End_Change_ball(), so the new sequence brings its own.
// The ball travels only in the middle of the wobble: with a time of 0.3 it leaves after 0.1 and
// arrives at 0.22.
void WyxGameScene::ball_change(Bubble* ball, QueueSlot slot) {
    const Vec2 point = m_shoot_panel->slotPoint(slot);
    const float scale = scaleIn(slot, *ball);
    const float time = m_queue_move_time;
    Action move = m_goal_reached ? together(scaleTo(time, scale), moveTo(time, point))
                                 : together(wobbleTo(time, ball->scaleX(), scale),
                                            sequence(delay(time / 3), moveTo(time * 0.4f, point)));
    ball->stopAllActions();
    ball->run(sequence(std::move(move), invoke(&WyxGameScene::End_Change_ball)));
}

void WyxGameScene::End_Change_ball() {
    change_halo();
    m_swap_allowed = true;
}

void WyxGameScene::moveQueueToSlots() {
    for (std::size_t place = 0; place < shownPlaces() && waitingBall(place); ++place) {
        ball_change(waitingBall(place), slotOf(place));
    }
}

void WyxGameScene::advanceQueue() {
    const std::size_t last = shownPlaces() - 1;
    // The newcomer is placed in its slot at scale 0, from which moveQueueToSlots() then grows it.
    // Near the end of the queue there is none.
    if (Bubble* newcomer = waitingBall(last)) {
        putInSlot(newcomer, slotOf(last));
        newcomer->setScale(0);
        newcomer->setVisible(true);
    }
    moveQueueToSlots();
}

void WyxGameScene::show_ball() {
    for (std::size_t place = 0; place < shownPlaces() && waitingBall(place); ++place) {
        waitingBall(place)->setVisible(true);
    }
    change_halo();
}

void WyxGameScene::ball_change(TouchEventType event) {
    if (event == TouchEventType::Began && !m_ball_flying && m_touch_on && !m_item_loaded) {
        playSound(SoundTag::BallSwap);
        ball_change();
    }
}

// Rotates only the balls on show: A B becomes B A, and the hidden rest keeps its order. It must
// not run during a flight, since the front of m_shoot_vt is then the shot itself.
void WyxGameScene::ball_change() {
    const auto shown = static_cast<std::ptrdiff_t>(std::min(shownPlaces(), m_shoot_vt.size()));
    if (!m_swap_allowed || shown < 2) {
        return;
    }
    m_swap_allowed = false;
    m_swap_hint_time = 0;
    removeHalo();
    std::rotate(m_shoot_vt.begin(), m_shoot_vt.begin() + 1, m_shoot_vt.begin() + shown);
    moveQueueToSlots();
}

// Clears what the last shot left behind and fires the front ball, which stays in m_shoot_vt until
// endFlight(). The flag m_landing_pending lets Check_After_fireshoot() settle this shot exactly
// once.
void WyxGameScene::shoot() {
    Bubble* ball = m_shoot_vt.front();
    m_shot_ball = ball;
    m_shot_type = ball->m_type;
    m_item_ball_used = AlgorithmFunc::Check_is_shoot_item(m_shot_type);
    m_landing_pending = true;
    m_erased_this_shot = false;
    m_boss_hit = false;
    m_fire_boss_hit = false;
    m_swap_hint_time = 0;
    if (m_shot_type == BallType::Fire) {
        Check_CanSee_bubble_vt();
    }

    playSound(m_item_ball_used ? SoundTag::BoosterShot : SoundTag::Shoot);
    if (m_shoot_vt.size() == kFewBalls) {
        playSound(SoundTag::FiveShotsLeft);
    }
    playThen(m_witch, "xiuxian", "daiji");
    payForLoadedItem();
    // Must come before shootfire(), because it puts the ball in the launcher slot and stops its
    // actions.
    gamelayer_fireshoot();
    ball->shootfire(m_aim_dir);
    ball->scheduleUpdate();
}

void WyxGameScene::gamelayer_fireshoot() {
    putInSlot(m_shoot_vt.front(), QueueSlot::Launcher);
    // Set before the queue advances and is counted, so that waitingBall() skips the shot and the
    // number shown leaves it out.
    m_ball_flying = true;
    removeHalo();
    advanceQueue();
    update_shoot_num();
}

// The erasure and the flag belong together: index 1 becomes index 0 just as the offset in
// waitingBall() falls away, so each waiting ball keeps its place.
void WyxGameScene::endFlight() {
    m_shoot_vt.front()->stop_shootfire();
    m_shoot_vt.erase(m_shoot_vt.begin());
    m_ball_flying = false;
}

void WyxGameScene::update_shoot_num() {
    m_level_data.m_shots = static_cast<int>(m_shoot_vt.size()) - (m_ball_flying ? 1 : 0);
    m_shoot_panel->Change_shoot_number(m_level_data.m_shots);
}

// Gives waiting balls whose colour has left the board one that is still there, taking the board's
// colours in turn. With red and blue on the board, green, red, yellow becomes red, red, blue.
// Balls that are not plain colours stay as they are, and so does the whole queue when the board
// has no colours.
void WyxGameScene::update_shoot_color() {
    m_board_colours_vt = coloursOn(m_board);
    std::size_t nextColour = 0;
    for (std::size_t place = 0; Bubble* ball = waitingBall(place); ++place) {
        if (!isColour(ball->m_type) || m_board_colours_vt.empty() ||
            std::ranges::count(m_board_colours_vt, ball->m_type) > 0) {
            continue;
        }
        ball->change_type(m_board_colours_vt[nextColour++ % m_board_colours_vt.size()]);
        // The change has stopped its move, whose end would have allowed the next swap.
        if (place < shownPlaces()) {
            putInSlot(ball, slotOf(place));
            m_swap_allowed = true;
        }
    }
    change_halo();
}

// Does nothing while the launcher's ball is hidden or the halo already fits its type, so it can be
// called after any change to the queue.
void WyxGameScene::change_halo() {
    const Bubble* ball = waitingBall(0);
    if (!ball || !ball->isVisible() || m_halo_type == ball->m_type) {
        return;
    }
    removeHalo();
    m_halo_type = ball->m_type;
    std::string picture;
    for (Node* stream : m_launcher_particles->children()) {
        picture = AlgorithmFunc::fasheqi_lizi_color(static_cast<ParticleSystem*>(stream), ball->m_type);
    }

    Widget* launcher = m_shoot_panel->slot(QueueSlot::Launcher);
    Sprite* halo = addSprite(launcher, picture, launcher->contentSize().centre());
    halo->setName("halo");
    const bool wide = ball->m_type == BallType::Magic || ball->m_type == BallType::Lava;
    // Fits the picture to one cell: a cell of 70 and a picture 100 wide give 0.7, or 0.77 for the
    // wide kinds.
    const float scale = cellSize() / halo->contentSize().width * (wide ? 1.1f : 1);
    if (ball->m_type == BallType::Rainbow) {
        halo->setScale(0);
        halo->setZ(kRainbowHaloZ);
        halo->run(AlgorithmFunc::Rainbow_bg_effect(scale));
    } else {
        halo->setScale(scale);
        spin(halo, 6);
    }
}

// Empties the whole launcher slot, so nothing lasting may be put there; the balls themselves are
// children of the scene. Forgetting the type makes the next change_halo() build a halo even for
// the same type.
void WyxGameScene::removeHalo() {
    m_shoot_panel->slot(QueueSlot::Launcher)->removeAllChildren();
    m_halo_type.reset();
}

} // namespace hexpot
