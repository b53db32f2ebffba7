// The numbers that show where points come from, and the pools that spare a big pop from making them.

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "engine/animation/Particles.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/TheBianfuControl.h"
#include "screens/play_ui/GameTopPanel.h"
#include "services/Effects.h"
#include "services/Pool.h"

namespace hexpot {
namespace {

constexpr const char* kWhiteDigits = "win_label.fnt";
constexpr const char* kGoldenDigits = "Golden_label.fnt";
constexpr const char* kRunningSum = "Bat_score";
constexpr int kPopLabelZ = 20;
constexpr int kGroupPopupZ = 22;
constexpr int kBatLabelZ = 10;
/// From this combo on the labels of pops are golden.
constexpr int kGoldenCombo = 4;
/// Pixels per second, towards the score.
constexpr float kLabelSpeed = 1000;

// The warm-up makes one object a frame. These are the frames by which each pool is full.
constexpr int kPotLabelsMade = 5;
// Each limit adds to the one before, giving 5, 55, 105, 110 and 116 frames.
constexpr int kWhiteLabelsMade = kPotLabelsMade + 50;
constexpr int kGoldenLabelsMade = kWhiteLabelsMade + 50;
constexpr int kPotLightsMade = kGoldenLabelsMade + 5;
constexpr int kBatsMade = kPotLightsMade + 6;

Label* makeScoreLabel(const char* font) {
    Label* label = Label::create("", font);
    label->setAnchor({0.5f, 0});
    return label;
}

// The limits themselves belong to the smaller size: 55 points give 0.5, 56 to 100 give 0.6, and
// 101 give 0.8.
float popLabelScale(int points) {
    if (points > 100) {
        return 0.8f;
    }
    return points > 55 ? 0.6f : 0.5f;
}

// Puts a puff of smoke where the label stood. The puff hangs on the label's parent, so it outlives
// the label, which must still have a parent here. Removal comes last because the label may be gone
// after it.
void Score_self(Node* label) {
    ParticleSystem* puff = ParticleSystem::create("yun.plist");
    puff->setPosition(label->position());
    label->parent()->addChild(puff, 0);
    puff->run(sequence(delay(0.5f), detach()));
    label->removeFromParent();
}

Label* addNumber(Node* parent, int number, const char* font) {
    Label* label = Label::create(std::to_string(number), font);
    parent->addChild(label, 1);
    return label;
}

/// Lines up "7 combo 245 points" round the word "combo". Returns its left and right ends.
std::pair<float, float> writeGroupLine(Node* line, int cells, int points) {
    constexpr float kPointsScale = 1.5f;
    // The word sits centred on the origin, so half its width is where the numbers begin on both
    // sides. Say the word is 100 wide, the count 30, the points 80 and the unit 40. Then the count
    // is centred at -65 and starts at -80, the points grow to 120 and are centred at 110, the unit
    // is centred at 190, and the ends are -80 and 210.
    const float middle = addSprite(line, "newres/lj_lianxiao.png", {})->contentSize().width / 2;

    Label* count = addNumber(line, cells, "CombEffect/lj_comb.fnt");
    count->setName("comb_str");
    const float left = -middle - count->contentSize().width;
    count->setPosition({(left - middle) / 2, 15});

    Label* total = addNumber(line, points, "CombEffect/lj_score.fnt");
    total->setScale(kPointsScale);
    const float totalEnd = middle + kPointsScale * total->contentSize().width;
    total->setPosition({(middle + totalEnd) / 2, 10});

    Sprite* unit = addSprite(line, "newres/lj_score.png", {}, 1);
    unit->setName("lx_score");
    unit->setPositionX(totalEnd + unit->contentSize().width / 2);
    return {left, totalEnd + unit->contentSize().width};
}

} // namespace

void WyxGameScene::show_add_score(Vec2 position, int points, float wait) {
    const bool golden = m_combo >= kGoldenCombo;
    // The same flag picks the pool and the font of a newly made label, so that white and golden
    // labels do not mix.
    Label* label = takeFromPool(golden ? m_YellowClearScore_vt : m_ClearScore_vt,
                                [golden] { return makeScoreLabel(golden ? kGoldenDigits : kWhiteDigits); });
    label->setNumber(points);
    label->setScale(popLabelScale(points));
    const Size size = label->contentSize();
    label->setPosition(position + Vec2{ballRadius() - size.width / 2, size.height / 2 - ballRadius()});
    label->setVisible(false);
    addChild(label, kPopLabelZ);

    const Vec2 counter = m_top_panel->scoreLabel()->screenPosition();
    // The flight time follows the distance: 500 pixels take half a second.
    label->run(sequence(delay(wait), show(), delay(0.3f),
                        moveTo(label->position().distance(counter) / kLabelSpeed, counter), detach()));
    // The score grows at once, without waiting for the label to arrive.
    addScore(points);
}

// The popup has two parts with their own clocks. The line of text detaches itself when its effect
// ends, while the sparks' sequence removes the whole popup.
void WyxGameScene::Comb_effect(int cells, int points) {
    Node* popup = Node::create();
    popup->setScale(0.5f);
    addChild(popup, kGroupPopupZ);

    ParticleSystem* sparks = ParticleSystem::create("CombEffect/UI_jiafen_za_01.plist");
    popup->addChild(sparks);
    sparks->run(sequence(sequence(AlgorithmFunc::comb_lizi_effect()), delay(0.594f),
                         call([popup] { popup->removeFromParent(); })));

    Node* line = Node::create();
    line->setName("doud_node");
    popup->addChild(line, 1);
    line->run(sequence(sequence(AlgorithmFunc::comb_effect()), detach()));

    const auto [left, right] = writeGroupLine(line, cells, points);
    const Vec2 landing = fromBoard(m_snap_pos);
    // Keeps the line on the screen. With a width of 640 and ends at -80 and 210, a landing at x
    // 600 moves to 430 and one at 20 moves to 80. For a line wider than the screen the left end
    // wins, because std::max is applied last.
    popup->setPosition({std::max(std::min(landing.x, m_width - right), -left), landing.y});
}

// Points that follow quickly on one bat share a label: 20 and then 30 show as 50. The score takes
// each amount as it comes, whichever label shows it.
void WyxGameScene::Bat_add_score(TheBianfu* bat, int points) {
    addScore(points);
    if (addToRunningSum(*bat, points)) {
        return;
    }
    Label* label = makePotLabel();
    label->setNumber(points);
    // The tag holds the sum as a number, which addToRunningSum reads back and raises.
    label->setTag(points);
    label->setScale(2);
    label->setPosition(bat->contentSize().centre() + Vec2{0, 100});
    bat->addChild(label, kBatLabelZ);
    // When this action ends the label turns into a puff, so later points start a new sum.
    label->run(Add_moveAction(label, 2, 0.01f));
}

bool WyxGameScene::addToRunningSum(const Node& holder, int points) {
    // Finds the label by the name that makePotLabel gives it. Without such a child the cast gives
    // null and the caller has to make a label.
    auto* label = dynamic_cast<Label*>(holder.childNamed(kRunningSum));
    if (label) {
        label->setTag(label->tag() + points);
        label->setNumber(label->tag());
    }
    return label != nullptr;
}

// The call keeps a bare pointer to the label, so the action must run on that label and end with
// it.
Action WyxGameScene::Add_moveAction(Node* label, float scale, float wait) {
    return sequence(sequence(AlgorithmFunc::Add_moveAction(scale, wait)), call([label] { Score_self(label); }));
}

Label* WyxGameScene::makePotLabel() {
    Label* label = makeScoreLabel(kWhiteDigits);
    label->setName(kRunningSum);
    // Starts at scale 0, so whoever uses the label must scale it up; Bat_add_score sets 2.
    label->setScale(0);
    return label;
}

Armature* WyxGameScene::makePotLight() {
    Armature* light = createArmature("guangxiantexiao");
    light->setName("guangxiantexiao");
    return light;
}

// Call once a frame. Frames 0 to 4 make pot labels, 5 to 54 white labels, 55 to 104 golden ones,
// 105 to 109 lights and 110 to 115 bats.
void WyxGameScene::warmUpPools() {
    if (m_pool_frame < kPotLabelsMade) {
        init_pool_0();
    } else if (m_pool_frame < kWhiteLabelsMade) {
        init_pool_1();
    } else if (m_pool_frame < kGoldenLabelsMade) {
        init_pool_2();
    } else if (m_pool_frame < kPotLightsMade) {
        init_pool_4();
    } else {
        m_bat_control->init_bian_pool();
    }
    // True only when the count is exactly 116, so the caller has to stop once the flag is set.
    m_pools_ready = ++m_pool_frame == kBatsMade;
}

void WyxGameScene::init_pool_0() {
    m_dropScore_vt.emplace_back(makePotLabel());
}

void WyxGameScene::init_pool_1() {
    m_ClearScore_vt.emplace_back(makeScoreLabel(kWhiteDigits));
}

void WyxGameScene::init_pool_2() {
    m_YellowClearScore_vt.emplace_back(makeScoreLabel(kGoldenDigits));
}

void WyxGameScene::init_pool_4() {
    m_water_bw_vt.emplace_back(makePotLight());
}

} // namespace hexpot
