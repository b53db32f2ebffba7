/*
 * Dresses a bubble for its type and attribute by adding armatures and pictures as children.
 * decorateNewBubble() serves a bubble just made and decorateChangedBubble() one whose type has
 * changed; both can end in decorateType(), which holds the looks they share. Children are given
 * names so that other code can find, replace or remove them later. Some of the looks also set
 * state, such as the lives of a fire ball or black hole.
 */
#include "board/Bubble.h"
#include "board/Decorations.h"
#include "board/Grid.h"

namespace hexpot {
namespace {

// Each bounce off a side wall costs a fire ball one life, so it survives the first (2 to 1) and
// ends at the second (1 to 0).
constexpr int kFireBallLives = 2;

} // namespace

// A recorded BlackHole or AddThree decides the look whatever m_type holds; otherwise m_type does.
// The attribute is handled separately, so a bat or sea-horse is added on top of either.
void Bubble::decorateNewBubble(BallType recordType) {
    if (recordType == BallType::BlackHole) {
        Black_hole_Action();
    } else if (recordType == BallType::AddThree) {
        AddThreeball_Action();
    } else {
        decorateDrawnType();
    }
    if (m_attr == BallAttribute::Bat) {
        Bat_Action();
    } else if (m_attr == BallAttribute::SeaHorse) {
        DiscolorEffect();
    }
}

void Bubble::decorateDrawnType() {
    switch (m_type) {
    case BallType::ThreeEyes:
        Three_Action();
        break;
    case BallType::Gear:
        Chilun_Action();
        break;
    default:
        decorateType();
        break;
    }
}

void Bubble::decorateChangedBubble() {
    if (m_type == BallType::Lava) {
        Lave_Action();
    } else if (m_type == BallType::Zombie) {
        change_to_Zombie();
    } else if (m_type == BallType::BlackHole) {
        // Sets the lives alone: decorateType() has no case for a black hole, so no armature or
        // spin is added here.
        m_life = kBlackHoleLives;
    }
    decorateType();
}

void Bubble::decorateType() {
    switch (m_type) {
    case BallType::Fire:
        FireBall_Action();
        break;
    case BallType::Magic:
        Maigc_Action();
        break;
    case BallType::Lightning:
        Lighting_Action();
        break;
    case BallType::AddThree:
        AddThreeball_Action();
        break;
    case BallType::Zombie:
        Zombie_Action();
        break;
    default:
        break;
    }
}

Armature* Bubble::wear(const std::string& armature, std::string_view name, const MovementId& movement, int z) {
    Armature* worn = addArmature(this, armature, movement, contentSize().centre(), z);
    worn->setName(std::string(name));
    return worn;
}

Sprite* Bubble::wearPicture(const std::string& picture, std::string_view name, int z) {
    Sprite* worn = Sprite::create(picture);
    worn->setName(std::string(name));
    worn->setPosition(contentSize().centre());
    addChild(worn, z);
    return worn;
}

// Anchors the child by the middle of its own bottom edge and puts that point on the middle of the
// bubble's. On a bubble 60 wide it stands at (30, 0).
void Bubble::standOnBottomEdge(Node* worn) const {
    constexpr Vec2 kBottomCentre{0.5f, 0};
    worn->setAnchor(kBottomCentre);
    worn->setPosition(contentSize().at(kBottomCentre));
}

// Gives null both when no child has the name and when that child is not an armature, so test the
// result before use.
Armature* Bubble::armatureNamed(std::string_view name) const {
    return dynamic_cast<Armature*>(childNamed(name));
}

// The swirl is a child of the cloud, so it shares the 0.8 scale and goes when the cloud is removed
// by name.
void Bubble::addCloud() {
    m_attr = BallAttribute::Cloud;
    Sprite* cloud = wearPicture("bubbleCloud.png", decoration::kCloud, decoration::kVeilZ);
    cloud->setScale(0.8f);
    cloud->setPosition({ballRadius(), ballRadius()});
    Sprite* swirl = Sprite::create("bubbleCloudRotating.png");
    swirl->setPosition(cloud->contentSize().centre());
    cloud->addChild(swirl);
}

void Bubble::FireBall_Action() {
    m_life = kFireBallLives;
    standOnBottomEdge(wear("HYQ_DJ_Effect", decoration::kFlame, 0));
}

// The spin is on the bubble itself, so its children turn with it.
void Bubble::Black_hole_Action() {
    m_life = kBlackHoleLives;
    wear("heidong", decoration::kBlackHole, 1);
    spin(this, 1.2f);
}

void Bubble::Three_Action() {
    wear("sanyanguai", decoration::kThreeEyes, "daiji", decoration::kFigureZ)->setScale(1.2f);
}

void Bubble::Lighting_Action() {
    wear("shandianqiu_daiji", decoration::kLightning, 0, decoration::kFigureZ);
}

void Bubble::Chilun_Action() {
    wear("chilun", decoration::kGear, 1, decoration::kFigureZ);
    wearPicture("cl_zsw1.png", decoration::kGearRim, decoration::kFrontZ);
}

void Bubble::Zombie_Action() {
    wear("binduqiu", decoration::kZombie, "daiji");
}

// The flag stops magic_light() from adding a target light to this bubble.
void Bubble::Maigc_Action() {
    m_magic_lit = true;
    wear("MFQ_Effect", decoration::kMagicAura, 0)->setScale(1.3f);
}

void Bubble::Bat_Action() {
    wear("baoqiu_bianfu", decoration::kBat, "daiji", decoration::kFrontZ);
}

// The shell is scaled to the bubble's width: a picture 50 wide on a bubble 40 wide gets 0.8. The
// second picture is a child of the bubble, not of the shell, so it stays still while the shell
// spins.
void Bubble::AddThreeball_Action() {
    Sprite* shell = wearPicture("11_extraBubbleFall.png");
    shell->setScale(contentSize().width / shell->contentSize().width);
    spin(shell, 3);
    wearPicture("11_extraBubbleFall_addthree.png");
    wear("BuChongQiu_DaiJi_Effect", {}, 0, decoration::kVeilZ);
}

} // namespace hexpot
