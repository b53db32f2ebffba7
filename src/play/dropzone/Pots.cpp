/*
 * Takes a ball through the drop zone: it is moved into the scene's coordinates, handed to
 * m_physics for a body, and watched by check_drop_into until it reaches a pot, bounces too often
 * or gets stuck. It is then paid by its x position and removed. Splashes, lights and labels hang
 * from the anchors of m_pot_after, where a ball that follows closely finds those of the one
 * before.
 */
#include <array>

#include "board/AlgorithmFunc.h"
#include "engine/animation/Particles.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/PotLayers.h"
#include "play/dropzone/gamePhysicalNode.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/Pool.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

/// A ball whose centre is below this height is in a pot.
constexpr float kPotMouthY = 170;
/// A ball that has bounced off bats and rims more often is paid where it is.
constexpr int kMostBounces = 4;
/// What falls in a level's first frames makes no splash sound.
constexpr int kQuietFrames = 20;
constexpr int kScoreLabelZ = 20;

constexpr const char* kSplash = "xiaochushuihua";
constexpr const char* kPotLight = "guangxiantexiao";

constexpr std::array<SoundTag, kPotCount> kSplashSounds{SoundTag::EnterPot1, SoundTag::EnterPot2, SoundTag::EnterPot3,
                                                        SoundTag::EnterPot2, SoundTag::EnterPot1};

} // namespace

void WyxGameScene::ball_dropdown(Bubble* cell) {
    cell->setVisible(true);
    bringIntoDropZone(cell, PlayZ::kFallingBalls);
    m_physics->ball_simple_dowm(cell);
}

void WyxGameScene::dropBall_last(Bubble* ball) {
    bringIntoDropZone(ball, ball->z() + 1);
    m_physics->ball_last_dowm(ball);
}

void WyxGameScene::bringIntoDropZone(Bubble* ball, int z) {
    // Converted while the old parent still shows that the position is the board's; addChild below
    // makes this scene the parent. Callers ask for the body only afterwards, because it is created
    // at the ball's position.
    if (ball->parent() != this) {
        ball->setPosition(fromBoard(ball->position()));
    }
    // From here on its body moves it. Its decorations go on playing.
    ball->stopAllActions();
    ball->unscheduleUpdate();
    addChild(ball, z);
}

// Goes from the last ball to the first, since removeBall closes the gap at i and so shifts only
// balls already seen. It must not run from a contact callback: removeBall destroys a body, which
// Box2D forbids during a step.
void WyxGameScene::check_drop_into() {
    for (std::size_t i = m_physics->m_balls.size(); i-- > 0;) {
        Bubble* ball = m_physics->m_balls[i];
        const int pot = AlgorithmFunc::Check_drop_which_pat(m_physics->m_pot_bounds, ball->position().x);
        if (ball->position().y < kPotMouthY) {
            show_waterFlower(pot);
        } else if (ball->m_bounce_count > kMostBounces || m_physics->isStuck(i)) {
            ball->Die_Armature();
        } else {
            continue;
        }
        payForBall(*ball, pot);
        ball->Just_Death();
        m_physics->removeBall(i);
    }
}

void WyxGameScene::payForBall(const Bubble& ball, int pot) {
    const int points = AlgorithmFunc::Check_drop_which_pat_score(m_physics->m_pot_bounds, ball.position().x);
    show_water_score(pot, m_frenzy ? 2 * points : points);
    if (isColour(ball.m_type)) {
        ++m_pot_counts.at(colourIndex(ball.m_type));
    }
}

void WyxGameScene::show_waterFlower(int pot) {
    Node* brew = m_pot_after->m_splash_nodes.at(pot);
    // A second splash is kept out of the pot while the first is there. The sound stands outside
    // this guard, so further balls are still heard.
    if (!brew->childNamed(kSplash)) {
        playFrames(brew, "UI_KBMS", 0.6f, {0, 10})->setName(kSplash);
    }
    if (!brew->childNamed(kPotLight)) {
        Armature* light = takeFromPool(m_water_bw_vt, makePotLight);
        brew->addChild(light);
        playOnce(light, pot);
    }
    if (m_splash_frames > kQuietFrames) {
        playSound(kSplashSounds.at(pot));
    }
}

void WyxGameScene::show_water_score(int pot, int points) {
    show_water_score_Node(m_pot_after->m_score_nodes.at(pot), points);
}

void WyxGameScene::show_water_score_Node(Node* node, int points) {
    // Added before the label is dealt with, since the branch for a running sum returns early.
    addScore(points);
    if (addToRunningSum(*node, points)) {
        return;
    }
    Label* label = takeFromPool(m_dropScore_vt, makePotLabel);
    label->setNumber(points);
    label->setTag(points);
    label->setPosition(node->contentSize().centre() + Vec2{0, 50});
    node->addChild(label, kScoreLabelZ);
    label->run(Add_moveAction(label, 1, 0.01f));
}

void WyxGameScene::Ball_touch_pot(Vec2 position, BallType type) {
    ParticleSystem* sparks = ParticleSystem::create("XC_QPZ_Effect.plist");
    AlgorithmFunc::SetLiziColorByTag(sparks, type);
    sparks->setPosition(position);
    sparks->removeWhenFinished();
    addChild(sparks, PlayZ::kPotFronts);
}

} // namespace hexpot
