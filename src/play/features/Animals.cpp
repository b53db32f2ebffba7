// Save mode: animals in cages of one, three or seven cells, freed when any of those cells leaves the board.

#include <array>

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "screens/play_ui/GameTopPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr int kCageZ = 1;
constexpr int kBurstZ = 5;
/// The direction in which a struck cage shakes.
constexpr int kShakeDirection = 2;

struct CageKind {
    std::size_t cells;
    /// The cage is "<shape>.png" and its gleam "<shape>Light.png".
    const char* shape;
    /// The armature of the caged animal, and the name of its node.
    const char* animal;
    const char* nodeName;
    const char* freedPicture;
    float scale;
    /// From the group's bottom right cell to the cage: this many radii up and to the left, then so many pixels up.
    float shift;
    float lift;
};

/// Largest first.
constexpr std::array<CageKind, 3> kCages{{
    {7, "bubbleSaveGroupPentagon", "shongshu_kun", "shongshu_kun", "owlFree.png", 1.2f, 1, 30},
    {3, "bubbleSaveGroupTriangle", "bianse_long_kun", "bianse_long_kun", "frogFree.png", 1.2f, 1, 0},
    {1, "bubbleSaveGroupCircle", "qingwa", "qingwa_kun", "mouseFree.png", 1, 0, 0},
}};

/// A group of an odd size gets the largest cage that it can fill.
const CageKind& cageFor(const Bubbles& group) {
    return *std::ranges::find_if(kCages, [&group](const CageKind& kind) { return kind.cells <= group.size(); });
}

Sprite* addCage(Node* board, const Bubbles& group) {
    const CageKind& kind = cageFor(group);
    const Vec2 offset = Vec2{-ballRadius(), ballRadius()} * kind.shift + Vec2{0, kind.lift};
    const std::string shape = kind.shape;
    Sprite* cage = addSprite(board, shape + ".png", bottomRightCell(group)->position() + offset, kCageZ);
    cage->setScale(kind.scale);

    const std::string name = kind.animal;
    const ArmatureFile animal{name, "Animal_effect/" + name + "/" + name + ".ExportJson"};
    addArmature(cage, animal, 0, cage->contentSize().centre(), 1)->setName(kind.nodeName);
    addSprite(cage, shape + "Light.png", cage->contentSize().centre(), 2);
    return cage;
}

/// The freed animal takes the place of its cage.
void Deley_animal_fly(Sprite* animal, Sprite* cage) {
    animal->setVisible(true);
    cage->removeFromParent();
}

} // namespace

void WyxGameScene::init_animal() {
    if (!isMode(LevelMode::Save)) {
        return;
    }
    check_roundAnimal();
    for (const Bubbles& group : m_animal_group_vt) {
        m_cage_vt.push_back(addCage(m_bubble_parent, group));
    }
}

void WyxGameScene::check_roundAnimal() {
    m_animal_group_vt = groupsOfType(m_board, BallType::Animal);
}

void WyxGameScene::Animal_move(const Bubble* cell) {
    if (const std::optional<std::size_t> group = groupHolding(m_animal_group_vt, cell)) {
        m_cage_vt[*group]->run(AlgorithmFunc::Animal_Hit(kShakeDirection));
    }
}

void WyxGameScene::check_animal_drop() {
    for (const RefPtr<Bubble>& hit : std::exchange(m_hit_animal_vt, {})) {
        if (hit->m_freed) {
            continue;
        }
        // Outside save mode an animal cell has no cage, and falls by itself.
        Bubbles cells{hit};
        if (const std::optional<std::size_t> group = groupHolding(m_animal_group_vt, hit)) {
            cells = takeAt(m_animal_group_vt, *group);
            openCage(takeAt(m_cage_vt, *group), cageFor(cells).freedPicture);
        }
        for (Bubble* cell : cells) {
            claim(cell);
            cell->m_freed = true;
            cell->setVisible(true);
            dropBall(cell);
        }
    }
}

void WyxGameScene::openCage(Sprite* cage, const std::string& freedPicture) {
    playSound(SoundTag::Lightning);
    playSound(SoundTag::ItemCollected);
    const Vec2 place = cage->position();
    run(sequence(delay(0.3f), call([this, place] { Deley_animal_light(place); })));

    Sprite* animal = addSprite(this, freedPicture, fromBoard(place), PlayZ::kRoofStars);
    animal->setVisible(false);
    animal->run(sequence(delay(0.1f), call([animal, cage] { Deley_animal_fly(animal, cage); }), delay(0.8f),
                         invoke(&WyxGameScene::check_tag),
                         together(moveTo(0.2f, m_top_panel->goalPoint()), scaleTo(0.2f, 0.5f)),
                         invoke(&WyxGameScene::collect_light), detach()));
}

void WyxGameScene::Deley_animal_light(Vec2 place) {
    playEffect(m_bubble_parent, "TY_SJ_Effect", 0, place, kBurstZ)->setScale(1.5f);
}

} // namespace hexpot
