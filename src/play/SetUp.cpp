/*
 * Builds a level's scene from the choices made before it. They travel through the player's data:
 * scene() stores them, and the constructor, which takes no arguments, reads them back. The
 * constructor then lays out the drop zone and overlays, while GameLayerInitail() loads the level,
 * hangs the board, adds the panels and fills the queue, in an order in which later steps use what
 * earlier ones made. The last of these steps hands over to startOpening(). Wheel levels differ in
 * several places, as their board does not hang from a ceiling.
 */
#include <algorithm>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "data/BubbleDataMgr.h"
#include "engine/animation/Particles.h"
#include "play/BoardSearch.h"
#include "play/NodeLine.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/PotLayers.h"
#include "play/dropzone/TheBianfuControl.h"
#include "play/dropzone/gamePhysicalNode.h"
#include "screens/play_ui/GameBottomPanel.h"
#include "screens/play_ui/GameTopPanel.h"
#include "screens/play_ui/ShootPanel.h"
#include "services/Effects.h"
#include "services/Random.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr int kLightOverlayOpacity = 65;
constexpr int kHeavyOverlayOpacity = 165;
// Above the figures at 1 and below the launcher's intro, which Opening.cpp puts at 5.
constexpr int kHeavyOverlayZ = 4;
constexpr int kFigureZ = 1;
/// In ball radii. Less than two, so that a shot can slip through a gap of one cell.
constexpr float kHitDistance = 1.45f;
/// The witch's declared height on screen, as a share of the space between the two bars.
constexpr float kWitchHeight = 0.4730769f;

// Compares rows only; the stable sort in init_Bubble() keeps balls of one row in the order of the
// level's data.
bool SortByM1(const BallProperty& a, const BallProperty& b) {
    return a.m_row < b.m_row;
}

/// Level 1 shows its tip once; the first level of each other mode always does.
bool takeTutorial(int level) {
    if (level != kFirstLevel) {
        return AlgorithmFunc::Check_is_guide(level);
    }
    const bool firstTime = playerData().isFirstLogin();
    // Asking uses the tip up: the flag is cleared here, so the next scene built for level 1 gets
    // false.
    if (firstTime) {
        playerData().setFirstLogin(false);
    }
    return firstTime;
}

} // namespace

// Returns null for a level that may not be played, and then leaves the stored choices as they
// were. Otherwise they must all be stored before make(), because the constructor reads them.
Scene* WyxGameScene::scene(int level, PotionNumber potion, bool addTen, bool lava, bool sprite) {
    if (!AlgorithmFunc::checkLevelPlayable(level)) {
        return nullptr;
    }
    BubbleDataMgr& player = playerData();
    player.m_startLevel = level;
    player.m_startPotion = potion;
    player.m_startAddTen = addTen;
    player.m_startLava = lava;
    player.m_startSprite = sprite;

    auto* layer = make<WyxGameScene>();
    layer->setTag(kTag);
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

// Members are initialised in the order of their declaration, so m_visible_size must be declared
// before the width and height, and m_level before m_tutorial.
WyxGameScene::WyxGameScene()
    : m_visible_size(visibleSize()),
      m_width(m_visible_size.width),
      m_height(m_visible_size.height),
      m_level(playerData().m_startLevel),
      m_tutorial(takeTutorial(m_level)),
      m_potion_red(playerData().m_startPotion == PotionNumber::Red),
      m_potion_yellow(playerData().m_startPotion == PotionNumber::Yellow),
      m_potion_blue(playerData().m_startPotion == PotionNumber::Blue),
      m_use_lava(playerData().m_startLava),
      m_use_add_ten(playerData().m_startAddTen),
      m_use_sprite(playerData().m_startSprite),
      m_line(NodeLine::create()),
      m_hit_distance(ballRadius() * kHitDistance) {
    addChild(m_line);
    addDropZone();
    addSettingsPanel();
    m_dark_overlay = addDarkOverlay(0, kLightOverlayOpacity);
    playerData().m_inPlayScene = true;
    // Before GameLayerInitail(), where fillQueue() draws the random colours.
    seedRandomFromClock();
    GameLayerInitail();
    // Set only once GameLayerInitail() has returned, so the set-up steps in there cannot use it.
    m_dark_overlay2 = addDarkOverlay(kHeavyOverlayZ, kHeavyOverlayOpacity);
}

// The physics node comes first because the bats' control is created with it.
void WyxGameScene::addDropZone() {
    m_physics = gamePhysicalNode::create();
    addChild(m_physics);
    m_physics->init_world();
    m_physics->init_pat();
    m_bat_control = TheBianfuControl::create(m_physics);
    addChild(m_bat_control);
}

Sprite* WyxGameScene::addDarkOverlay(int z, int opacity) {
    Sprite* overlay = addWhiteScreen(z);
    overlay->setColor(kBlack);
    overlay->setOpacity(opacity);
    overlay->setVisible(false);
    return overlay;
}

// The order matters. init_data() supplies the balls and shots for the later steps, init_ui() hangs
// the roof on the node made by init_Bubble(), and fillQueue() places balls in the slots of the
// panel from init_ui(). update_shoot_color() then fits the random queue to the colours on the
// board.
void WyxGameScene::GameLayerInitail() {
    setName("WyxGameScene");
    scheduleUpdate();
    listenForAiming();
    init_data(m_level);
    playerData().m_lastPlayedLevel = m_level;
    playerData().addLimitPackge();

    addLauncherParticles();
    init_Witch_cat();
    init_Bubble();
    init_ui();
    fillQueue();
    init_Item_ui();
    init_animal();
    init_Boss();
    check_tag();
    update_shoot_color();
    startOpening();
}

void WyxGameScene::init_data(int level) {
    m_level_data = AlgorithmFunc::GetGameData(level);
}

// The children must all be particle systems, since change_halo() casts each of them to one when it
// colours them.
void WyxGameScene::addLauncherParticles() {
    m_launcher_particles = Node::create();
    for (const char* name : {"fasheqi_lizi", "fasheqi_lizi1"}) {
        ParticleSystem* stream = ParticleSystem::create("Shoot_x_0.plist");
        stream->setName(name);
        m_launcher_particles->addChild(stream);
    }
    m_launcher_particles->setPosition({m_width / 2, launcherHeight()});
    m_launcher_particles->setVisible(false);
    addChild(m_launcher_particles);
}

void WyxGameScene::init_Witch_cat() {
    addSprite(this, "Book.png", {590, 220}, kFigureZ);
    addArmature(this, "Cat", "Idle", {590, 275}, kFigureZ);
    m_witch = addArmature(this, "daiji", "daiji", {0.1458f * m_width, barHeight()}, kFigureZ);
    // Dividing by the armature's own height makes the result independent of it: with 1000 units
    // between the bars the witch is about 473 high.
    m_witch->setScale(kWitchHeight * (playfieldTop() - barHeight()) / m_witch->contentSize().height);
}

void WyxGameScene::init_Bubble() {
    Sprite* background = addSprite(this, "bg_xiaochujiemian_01.jpg", screenCentre(), PlayZ::kBackground);
    background->setScale(m_height / background->contentSize().height);

    m_bubble_parent = Node::create();
    m_bubble_parent->setName("m_bubble_parent");
    m_bubble_parent->setPosition(boardOrigin());
    addChild(m_bubble_parent, PlayZ::kBoard);

    const bool hangsFromCeiling = !isMode(LevelMode::Wheel);
    // Runs one column past the board on either side: with 11 columns, from -1 to 11, which makes
    // 13 anchors.
    for (int column = -1; hangsFromCeiling && column <= kBoardColumns; ++column) {
        addLevelBall(BallProperty(BallType::CeilingAnchor, BallAttribute::Plain, column, kCeilingRow));
    }
    std::ranges::stable_sort(m_level_data.m_balls, SortByM1);
    for (const BallProperty& ball : m_level_data.m_balls) {
        // Under a ceiling, balls from the level's data with a negative row are left out, as the
        // anchors above are built here instead. A wheel keeps them.
        if (ball.m_row >= 0 || !hangsFromCeiling) {
            addLevelBall(ball);
        }
    }
}

// Under a ceiling, column 0 is centred one ball radius from the left edge. A wheel is shifted by
// its row offset: an offset of 5 puts it three cells below boardHome().
Vec2 WyxGameScene::boardOrigin() const {
    if (!isMode(LevelMode::Wheel)) {
        return {ballRadius(), boardHome().y};
    }
    const float indent = playerData().getbubbleposPY() != 0 ? 0 : ballRadius();
    return boardHome() + Vec2{indent, static_cast<float>(2 - m_level_data.m_row_offset) * cellSize()};
}

void WyxGameScene::addLevelBall(BallProperty ball) {
    // Changed before the Bubble is created, so that it is a boss from the start.
    if (ball.m_type == BallType::Animal && isMode(LevelMode::Hit)) {
        ball.m_type = BallType::Boss;
    }
    Bubble* cell = Bubble::create(ball);
    // A ball that the board does not accept is neither drawn nor entered in the lists below.
    if (!m_board.insert(cell)) {
        return;
    }
    m_bubble_parent->addChild(cell);
    if (isAnchor(cell->m_type)) {
        m_anchor_vt.emplace_back(cell);
    } else if (cell->m_type == BallType::ThreeEyes) {
        m_three_eye_vt.emplace_back(cell);
    } else if (cell->m_type == BallType::Gear) {
        m_gear_vt.emplace_back(cell);
    }
}

void WyxGameScene::init_ui() {
    m_top_panel = GameTopPanel::create();
    m_top_panel->Set_level_number(m_level);
    m_top_panel->init_ui(m_level_data);
    m_bottom_panel = GameBottomPanel::create();
    m_shoot_panel = ShootPanel::create();
    m_shoot_panel->swapButton()->setTouchEnabled(true);
    m_shoot_panel->swapButton()->setTouchHandler([this](Widget*, TouchEventType event) { ball_change(event); });
    m_pot_after = WyxGamePotAfter::create();
    m_pot_before = WyxGamePotBefore::create();

    addChild(m_pot_before, PlayZ::kPotFronts);
    addChild(m_pot_after, PlayZ::kPotRims);
    addChild(m_bottom_panel, PlayZ::kItemBar);
    addChild(m_top_panel, PlayZ::kTopBar);
    addChild(m_shoot_panel, PlayZ::kLauncherPanel);

    if (isMode(LevelMode::Wheel)) {
        init_ghost();
    } else {
        addRoof();
    }
    if (isMode(LevelMode::Classic)) {
        init_top();
    }
}

// The roof comes from the top panel but is added to the board node, so that it scrolls with the
// balls. That node starts one ball radius from the left, which is subtracted here to centre the
// roof on the screen.
void WyxGameScene::addRoof() {
    Widget* roof = m_top_panel->roof();
    m_bubble_parent->addChild(roof, 0);
    roof->setPosition({m_width / 2 - ballRadius(), ballRadius()});
    roof->setVisible(true);
}

void WyxGameScene::init_top() {
    for (int column = 0; column < kBoardColumns; ++column) {
        Sprite* star = addSprite(m_bubble_parent, "RoofStars.png", {static_cast<float>(column) * cellSize(), 0});
        // Shrinking and growing take one second each, as long together as the turn of 120 degrees,
        // so a star is back in its first pose after three rounds, or six seconds.
        star->run(forever(together(sequence(scaleTo(1, 0.5f), scaleTo(1, 1)), rotateBy(2, 120))));
        m_roof_star_vt.push_back(star);
    }
}

} // namespace hexpot
