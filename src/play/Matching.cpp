// What a landed ball takes with it: a group of its colour, a chain of lava or a horde of zombies.

#include "board/AlgorithmFunc.h"
#include "board/Grid.h"
#include "play/BoardSearch.h"
#include "play/WyxGameScene.h"
#include "play/dropzone/TheBianfuControl.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr int kSmallestMatch = 3;
constexpr std::size_t kSmallestHorde = 5;
/// The lava ball and the three cells that it melts.
constexpr std::size_t kLongestLavaChain = 4;
/// The first cell of a match scores the one, and each further cell the other more than the last.
constexpr int kFirstPopPoints = 5;
constexpr int kPopPointsStep = 10;

SoundTag matchSound(int cells) {
    if (cells < kSmallestMatch) {
        return SoundTag::LandWithoutMatch;
    }
    if (cells < 5) {
        return SoundTag::Pop;
    }
    return cells < 8 ? SoundTag::PopFive : SoundTag::PopEight;
}

/// A cell's place in the wave of pops that spreads from the landing.
float popDelay(float pixelsAway) {
    const float reach = std::min(pixelsAway / cellSize(), 80.0f) * 0.8f;
    return (reach + (100 - reach) * 0.0008f) * 1.5f;
}

Bubbles reversed(const Bubbles& cells) {
    return {cells.rbegin(), cells.rend()};
}

Bubble* firstToMelt(const Bubbles& cells) {
    const auto found = std::ranges::find_if(
        cells, [](const Bubble* cell) { return cell->m_life > 0 && !AlgorithmFunc::Check_is_item(cell->m_type); });
    return found == cells.end() ? nullptr : found->get();
}

} // namespace

void WyxGameScene::check_pop(Bubble* ball) {
    const Bubbles group = matchingGroup(m_board, ball);
    const int size = static_cast<int>(group.size());

    // A double marks the place for a moment while the ball itself bounces in.
    ball->setZ(ball->z() + 1);
    Bubble* twin = Bubble::create(BallProperty(ball->m_type));
    twin->setPosition(m_snap_pos);
    m_bubble_parent->addChild(twin);
    twin->run(sequence(delay(0.03f), detach()));

    playSound(matchSound(size));
    if (size < kSmallestMatch && m_shot_type != BallType::Rainbow) {
        return;
    }
    m_bat_control->init_bianfu(m_collide_pos);
    const int points = popGroup(group);
    if (size >= kSmallestMatch && points > 0) {
        Comb_effect(size, points);
    }
}

int WyxGameScene::popGroup(const Bubbles& group) {
    int total = 0;
    int points = kFirstPopPoints;
    for (Bubble* cell : reversed(group)) {
        if (!claim(cell)) {
            continue;
        }
        cell->m_pop_delay = popDelay(m_snap_pos.distance(cell->position()));
        cell->m_combo_count = static_cast<int>(group.size());
        const float labelWait = cell->m_pop_delay * Bubble::kPopInterval + 0.1f;
        m_scroll_wait = std::max(m_scroll_wait, labelWait + 0.7f);
        show_add_score(fromBoard(cell->position()), points, labelWait);
        cell->Deley_death();
        total += points;
        points += kPopPointsStep;
    }
    return total;
}

void WyxGameScene::check_lavapop(Bubble* ball) {
    playSound(SoundTag::PadlockBursts);
    Bubbles chain{ball};
    while (chain.size() < kLongestLavaChain) {
        Bubble* cell = firstToMelt(m_board.neighbours(chain.back()->m_point));
        if (!cell) {
            break;
        }
        cell->remove_cloud();
        cell->setRotation(-m_bubble_parent->rotation());
        cell->Deley_change_type(BallType::Lava, 0.1f * static_cast<float>(chain.size()));
        chain.emplace_back(cell);
    }
    m_erasr_vt.insert(m_erasr_vt.end(), chain.begin(), chain.end());
    ++m_lava_chains_waiting;
    const float wait = chain.size() == kLongestLavaChain ? 0.9f : 0.2f;
    run(sequence(delay(wait), call([this, chain] { deley_drop_lava(chain); })));
    m_bat_control->init_bianfu(m_collide_pos);
}

void WyxGameScene::deley_drop_lava(const Bubbles& chain) {
    --m_lava_chains_waiting;
    for (Bubble* cell : reversed(chain)) {
        cell->m_life = 0;
        sendRoofStar(*cell);
        m_drop_queue_vt.emplace_back(cell);
    }
}

void WyxGameScene::Check_Zombie(Bubble* zombie) {
    const Bubbles horde = groupOfType(m_board, zombie);
    if (horde.size() < kSmallestHorde) {
        playSound(SoundTag::Zombie);
        return;
    }
    for (Bubble* cell : reversed(horde)) {
        destroyCell(cell);
    }
}

} // namespace hexpot
