// Hit mode: bosses of seven cells under a shield, and the fairy that wakes them one by one.

#include <array>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr const char* kFairy = "huaijingling";
constexpr const char* kShieldFace = "face";
/// By colour. The emblems on them tell the colour to those who cannot see the tint.
constexpr std::array kShieldFaces{"shield/blue", "shield/green", "shield/red", "shield/yellow", "shield/violet"};
constexpr std::size_t kBossCells = 7;
constexpr int kShieldZ = 1;
constexpr int kFairyZ = 5;
/// Out of sight, until her first flight.
constexpr Vec2 kFairyParking{-1000, 1000};
/// Pixels per second.
constexpr float kFairySpeed = 500;
/// A boss keeps its colour when this many draws in a row repeat it.
constexpr int kColourDraws = 6;

/// The boss that reaches furthest down; of two, the earlier.
std::size_t lowestBoss(const std::vector<Bubbles>& bosses) {
    return std::ranges::max_element(bosses, {}, [](const Bubbles& boss) { return rowOf(*bottomRightCell(boss)); }) -
           bosses.begin();
}

BallType otherColour(BallType present, int colours) {
    BallType drawn = present;
    // The first draw always takes place, as drawn starts out equal to present. The limit ends the
    // loop even if no other colour can be drawn.
    for (int draw = 0; draw < kColourDraws && drawn == present; ++draw) {
        drawn = randomColour(colours);
    }
    return drawn;
}

} // namespace

// Shields are added in the order of m_boss_group_vt, so one index serves both lists. Everything
// that follows depends on this: whoever removes a boss must remove its shield at the same index.
void WyxGameScene::init_Boss() {
    if (!isMode(LevelMode::Hit)) {
        return;
    }
    m_fairy = addArmature(m_bubble_parent, kFairy, "feixing", kFairyParking, kFairyZ);
    check_roundBoss();
    for (const Bubbles& boss : m_boss_group_vt) {
        // The centre of the seven cells lies up and to the left of their bottom right cell. With a
        // radius of 36 the offset is 36 left and 66 up.
        const Vec2 centre = bottomRightCell(boss)->position() + Vec2{-ballRadius(), ballRadius() + 30};
        Sprite* shield = addSprite(m_bubble_parent, "hitModeShieldBack.png", centre, kShieldZ);
        addSprite(shield, "hitModeShieldHighlight.png", shield->contentSize().centre(), 2);
        m_shield_vt.push_back(shield);
    }
}

void WyxGameScene::check_roundBoss() {
    m_boss_group_vt = groupsOfType(m_board, BallType::Boss);
    // Groups of another size get no shield and can never be woken or defeated. Filtering has to
    // happen before init_Boss makes the shields, or the indices would not match.
    std::erase_if(m_boss_group_vt, [](const Bubbles& boss) { return boss.size() != kBossCells; });
}

// Sends the fairy to the lowest boss, and Boss_fly wakes it when she arrives. It returns early
// when no boss is left, since lowestBoss needs one to point at.
void WyxGameScene::add_boss() {
    if (m_boss_group_vt.empty()) {
        return;
    }
    const Vec2 target = m_shield_vt[lowestBoss(m_boss_group_vt)]->position();
    // On her first flight she starts one screen width to the left of the target; later she sets
    // out from where she last stopped.
    if (m_fairy->position() == kFairyParking) {
        m_fairy->setPosition(target - Vec2{m_width, 0});
    }
    // Touches stay off during the flight, until Boss_fly allows them again. At 500 pixels per
    // second a way of 750 takes 1.5 seconds.
    setTouch(false);
    m_fairy->setVisible(true);
    m_fairy->setScaleX(target.x > m_fairy->position().x ? -1 : 1);
    m_fairy->run(
        sequence(moveTo(m_fairy->position().distance(target) / kFairySpeed, target), invoke(&WyxGameScene::Boss_fly)));
}

void WyxGameScene::Boss_fly() {
    // The game may have stopped while she flew, and then touches have to stay off.
    if (m_game_running) {
        setTouch(true);
    }
    m_fairy->setVisible(false);
    const std::size_t boss = lowestBoss(m_boss_group_vt);
    colourBoss(boss, randomColour(m_level_data.m_colours));
    Sprite* shield = m_shield_vt[boss];
    // The flying fairy is hidden and a second one sits on the shield instead. Her name is how
    // taunt tells awake bosses from sleeping ones.
    addArmature(shield, kFairy, "daiji", shield->contentSize().centre() + Vec2{0, 5})->setName(kFairy);
    playSound(SoundTag::ShieldChangesColor);
}

// Giving the cells a colour is also what wakes the boss, because activeBossAt ignores cells
// without one. The emblem is added the first time and only changes its picture after that.
void WyxGameScene::colourBoss(std::size_t boss, BallType colour) {
    for (Bubble* cell : m_boss_group_vt[boss]) {
        cell->m_boss_colour = colour;
    }
    Sprite* shield = m_shield_vt[boss];
    AlgorithmFunc::SetColorByTag(shield, colour);
    // Checked access: a colour index past the five faces throws rather than reading beyond the
    // array.
    const char* picture = kShieldFaces.at(colourIndex(colour));
    if (auto* face = dynamic_cast<Sprite*>(shield->childNamed(kShieldFace))) {
        face->setPicture(picture);
    } else {
        addSprite(shield, picture, shield->contentSize().centre())->setName(kShieldFace);
    }
}

// Empty for a boss that the fairy has not reached yet, so neither shots nor blasts can harm it.
std::optional<std::size_t> WyxGameScene::activeBossAt(const Bubble* cell) const {
    return cell->m_boss_colour ? groupHolding(m_boss_group_vt, cell) : std::nullopt;
}

// A rainbow defeats the boss alone. Fire or the boss's own colour also takes the cells around it.
// Another shot makes the boss change colour, so the player has to match it anew.
void WyxGameScene::hit_boss(const Bubble* cell) {
    const std::optional<std::size_t> boss = activeBossAt(cell);
    if (!boss) {
        return;
    }
    if (m_shot_type == BallType::Rainbow) {
        defeatBoss(*boss);
    } else if (m_shot_type == BallType::Fire || m_shot_type == cell->m_boss_colour) {
        // The boss's cells have left the scene by now, but their grid places are still needed to
        // find the neighbours, which is why defeatBoss returns them.
        for (const Bubble* part : defeatBoss(*boss)) {
            drop_round(*part);
        }
    } else {
        m_boss_hit = true;
        colourBoss(*boss, otherColour(*cell->m_boss_colour, m_level_data.m_colours));
    }
}

void WyxGameScene::dropboss(const Bubble* cell) {
    if (const std::optional<std::size_t> boss = activeBossAt(cell)) {
        defeatBoss(*boss);
    }
}

// Takes the boss out of the group, shield and anchor lists before anything else happens, then
// sends the fairy on. The call to add_boss comes last because it would otherwise pick the boss
// that has just been beaten.
Bubbles WyxGameScene::defeatBoss(std::size_t boss) {
    Bubbles cells = takeAt(m_boss_group_vt, boss);
    for (Bubble* cell : cells) {
        std::erase(m_anchor_vt, cell);
        claim(cell);
        cell->removeFromParent();
    }

    Sprite* shield = takeAt(m_shield_vt, boss);
    playSound(SoundTag::ShieldBreaks);
    addArmature(m_bubble_parent, kFairy, "shouji", shield->position(), kFairyZ)
        ->setMovementHandler(
            [this](Armature& struck, MovementEvent, const std::string&) { BossanimationEvent(struck); });
    MagicBomb_action(m_bubble_parent, 2, shield->position());
    show_topStarFly(fromBoard(shield->position()));
    // The shield goes only after its position has served the fairy's animation, the blast and the
    // star.
    shield->removeFromParent();
    add_boss();
    return cells;
}

void WyxGameScene::BossanimationEvent(Armature& struck) {
    check_poplayer();
    struck.removeFromParent();
}

void WyxGameScene::drop_round(const Bubble& bossCell) {
    for (Bubble* cell : m_board.neighbours(bossCell.m_point)) {
        if (cell->m_attr == BallAttribute::Bat) {
            // A bat's cell is destroyed, not released, since a released one would be flown to
            // another place on the board.
            destroyCell(cell);
        } else if (!isAnchor(cell->m_type)) {
            releaseCell(cell);
        }
    }
}

void WyxGameScene::taunt() {
    playSound(SoundTag::BossLaugh);
    for (const Sprite* shield : m_shield_vt) {
        // Sleeping bosses have no fairy on their shield, so the cast gives null and they are
        // passed over.
        if (auto* fairy = dynamic_cast<Armature*>(shield->childNamed(kFairy))) {
            playThen(fairy, "caofeng", "daiji");
        }
    }
}

} // namespace hexpot
