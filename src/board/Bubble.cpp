/*
 * Builds a board bubble from its level record and keeps its type, picture, scale and decorations
 * in step. Construction and change_type follow the same path: settle the type and attribute, set
 * the picture, fit it to a cell, then decorate. The order matters, since the fit measures the
 * picture just set and both depend on the type. Cell and position are set together by setpoint,
 * while a glide lets the position lag behind.
 */
#include "board/Bubble.h"

#include <algorithm>
#include <array>

#include "board/AlgorithmFunc.h"
#include "board/BubbleHost.h"
#include "board/Decorations.h"
#include "board/Grid.h"
#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"

namespace hexpot {
namespace {

constexpr int kCellZ = 1;
/// The colour pictures have a transparent border of a pixel all round.
constexpr float kColourMargin = 2;

struct TypePicture {
    BallType type;
    const char* picture;
};

constexpr const char* kPlainGlow = "02_bubbleBrightness.png";
constexpr const char* kArmatureBacking = "Balllighting.png";

constexpr std::array<TypePicture, 16> kPictures{{
    {BallType::Blue, "UI_Layout/UI/bubble/win_blue.png"},
    {BallType::Green, "UI_Layout/UI/bubble/win_green.png"},
    {BallType::Red, "UI_Layout/UI/bubble/win_red.png"},
    {BallType::Yellow, "UI_Layout/UI/bubble/win_yellow.png"},
    {BallType::Violet, "UI_Layout/UI/bubble/win_violet.png"},
    {BallType::Lava, "14_lavaBubbleDown.png"},
    {BallType::Rainbow, "08_rainbowBubble.png"},
    {BallType::Magic, "Magic_ball.png"},
    {BallType::Lightning, kArmatureBacking},
    {BallType::BlackHole, "blackHole01.png"},
    {BallType::Black, "00_blackBubble.png"},
    {BallType::ThreeEyes, kArmatureBacking},
    {BallType::Bomb, "09_bubble_bomb_down.png"},
    {BallType::Zombie, kArmatureBacking},
    {BallType::Gear, kArmatureBacking},
    {BallType::SeaHorseColour, "yellow_haima_end_0.png"},
}};

constexpr std::array kInvisibleTypes{BallType::CeilingAnchor, BallType::Boss, BallType::Anchor, BallType::Animal};

// Clear_all_action removes by this list, so a decoration whose name is not in it stays on through
// a change of type.
constexpr std::array kDecorationsOfAType{decoration::kThreeEyes, decoration::kGearRim,   decoration::kGear,
                                         decoration::kBlackHole, decoration::kCloud,     decoration::kBat,
                                         decoration::kFlame,     decoration::kMagicAura, decoration::kZombie,
                                         decoration::kLava,      decoration::kCloudFlash};

int flightStepsPerFrame(BallType type) {
    // A fire ball covers 0.924 radii a frame and the others 1.26; the cast drops the fraction, as
    // a step is a whole pixel.
    const double radiiPerFrame = 0.84 * (type == BallType::Fire ? 1.1 : 1.5);
    return static_cast<int>(ballRadius() * radiiPerFrame);
}

} // namespace

Bubble::Bubble(const BallProperty& record)
    : m_type(record.m_type),
      m_attr(record.m_attr),
      m_step_count(flightStepsPerFrame(record.m_type)),
      m_overlay(Sprite::create()) {
    addChild(m_overlay);
    if (record.m_type == BallType::CloudedColour) {
        addCloud();
    }
    // For these the record's type does not decide the colour, so it is dealt here, before the
    // picture and the fit read m_type.
    if (record.m_type == BallType::CloudedColour || m_attr == BallAttribute::Bat || m_attr == BallAttribute::SeaHorse) {
        m_type = randomColour(playerData().m_colorCount);
    }
    showPictureOfType();
    fitType();
    decorateNewBubble(record.m_type);
    setpoint({record.m_col, record.m_row});
}

Vec2 Bubble::just_setPoint(Vec2 cell, bool glide) {
    // The cell changes at once, even if the picture needs another quarter of a second to arrive.
    m_point = cell;
    setZ(kCellZ);
    const Vec2 place = AlgorithmFunc::Enter_pos_Back_pos(cell);
    if (glide) {
        run(moveTo(0.25f, place));
    }
    return place;
}

void Bubble::setpoint(Vec2 cell) {
    setPosition(just_setPoint(cell, false));
}

std::string Bubble::Enter_type_Back_Str(BallType type) {
    if (std::ranges::count(kInvisibleTypes, type) > 0) {
        // Nothing here turns visibility back on for a visible type, so a bubble that waits for
        // Deley_show stays hidden when its picture is set.
        setVisible(false);
    }
    const auto listed = std::ranges::find(kPictures, type, &TypePicture::type);
    return listed != kPictures.end() ? listed->picture : kPlainGlow;
}

void Bubble::change_type(BallType type) {
    setRotation(0);
    // Read before makePlain, which resets the attribute. A sea-horse that takes another colour
    // stays a sea-horse, and its running actions go on.
    const bool wasSeaHorse = m_attr == BallAttribute::SeaHorse;
    if (!wasSeaHorse) {
        stopAllActions();
    }
    if (!wasSeaHorse || !isColour(type)) {
        makePlain();
    }
    // The old decorations must go before the new ones are added, or the new ones could be removed
    // with them.
    Clear_all_action();
    m_type = type;
    showPictureOfType();
    fitType();
    decorateChangedBubble();
}

void Bubble::Clear_all_action() {
    m_magic_lit = false;
    for (const std::string_view name : kDecorationsOfAType) {
        removeDecoration(name);
    }
}

void Bubble::Deley_show() {
    // The flash starts after 0.5 seconds and the bubble appears at 0.6, under cover of it.
    run(sequence(delay(0.5f), call([this] { Die_Armature(); }), delay(0.1f), call([this] { Deley_setvisible(); })));
}

void Bubble::showPictureOfType() {
    const bool isSeaHorse = isColour(m_type) && m_attr == BallAttribute::SeaHorse;
    setPicture(Enter_type_Back_Str(isSeaHorse ? BallType::SeaHorseColour : m_type));
    // Centred again after each change of picture, because the centre depends on the picture's
    // size.
    m_overlay->setPosition(contentSize().centre());
}

void Bubble::fitToCell(float margin) {
    // On a cell of 64, a picture 66 wide with a margin of 2 gets scale 1, so its transparent
    // border hangs over the edge.
    setScale(cellSize() / (contentSize().width - margin), cellSize() / (contentSize().height - margin));
    m_base_scale = scaleX();
}

void Bubble::fitType() {
    fitToCell(isColour(m_type) ? kColourMargin : 0);
    if (m_attr == BallAttribute::SeaHorse) {
        // A sea-horse is drawn at its picture's own size, while m_base_scale still holds the scale
        // that would fit the cell.
        setScale(1);
    }
}

void Bubble::makePlain() {
    m_attr = BallAttribute::Plain;
    m_overlay->setVisible(false);
}

void Bubble::removeDecoration(std::string_view name) {
    // Several children may share a name, so it looks again until none is left.
    while (Node* child = childNamed(name)) {
        child->removeFromParent();
    }
}

BubbleHost* Bubble::host() const {
    // Searched on each call, so the answer follows the bubble to a new parent. It is null while no
    // ancestor is a host.
    for (Node* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (auto* found = dynamic_cast<BubbleHost*>(ancestor)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace hexpot
