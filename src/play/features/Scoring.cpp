// The score, its stars, and the combo of scoring shots with the praise that it earns.

#include <array>

#include "play/WyxGameScene.h"
#include "play/dropzone/TheBianfuControl.h"
#include "screens/play_ui/GameTopPanel.h"
#include "services/Effects.h"
#include "services/MusicManager.h"

namespace hexpot {
namespace {

constexpr int kStarZ = 10;
constexpr int kPraiseZ = 23;
constexpr int kFrenzyNoticeZ = 24;
/// The scoring shot in a row that starts a frenzy.
constexpr int kFrenzyCombo = 6;
/// Hint 0 announces the frenzy; hints 1 to 4 are ever higher praise, with these sounds.
constexpr int kFrenzyNotice = 0;
// The place in this list is the hint's number less one, whatever the sound's name says: hint 3
// plays ComboPraise4.
constexpr std::array kPraiseSounds{SoundTag::ComboPraise1, SoundTag::ComboPraise2, SoundTag::ComboPraise4,
                                   SoundTag::ComboPraise3};

} // namespace

void WyxGameScene::addScore(int points) {
    // Zero or negative points change neither the score nor the label.
    if (points < 1) {
        return;
    }
    m_score += points;
    Label* label = m_top_panel->scoreLabel();
    label->setNumber(m_score);
    // Only one pulse runs at a time. The resting scale is read while the label is still; reading
    // it in mid-pulse would take the swollen size for the normal one, and the label would grow
    // with each quick score.
    if (!std::exchange(m_is_shake, true)) {
        const Vec2 rest{label->scaleX(), label->scaleY()};
        label->run(sequence(scaleTo(0.1f, 1.2f * rest.x, 1.2f * rest.y), scaleTo(0.1f, rest.x, rest.y),
                            invoke(&WyxGameScene::change_m_is_shake)));
    }
    m_score_percent = m_top_panel->updataStarBar(this, m_score, m_stars);
}

void WyxGameScene::collect_star(int star) {
    playSound(SoundTag::ItemCollected);
    m_stars = star;
    Armature* prize = addArmature(this, "hdmz", "hdmz", {m_width / 2, m_height / 3}, kStarZ);
    // The tag carries the star's number to startStart, which needs it to find the star's place on
    // the panel.
    prize->setTag(star);
    prize->setMovementHandler([this](Armature& self, MovementEvent, const std::string&) { startStart(&self); });
}

void WyxGameScene::startStart(Armature* star) {
    // It must not hear its next movement begin, or it would fly again.
    star->setMovementHandler({});
    const Vec2 place = m_top_panel->starPoint(star->tag()) - Vec2{0, 15};
    star->run(
        sequence(together(moveTo(0.5f, place), scaleTo(0.5f, 0.5f)), call([this, star] { collect_star_end(star); })));
}

void WyxGameScene::collect_star_end(Armature* star) {
    // Undoes the shrinking to half size during the flight before the last movement plays.
    star->setScale(1);
    playOnce(star, "hdmz1");
    m_top_panel->collect_star_end(star);
}

// The first scoring shot earns no hint. Combos 2 to 5 queue hints 1 to 4, combo 6 queues the
// frenzy notice, and from 7 on std::min holds the hint at 4.
void WyxGameScene::comb() {
    if (++m_combo == kFrenzyCombo) {
        pat_shake(true);
        m_comb_hint_vt.push_back(kFrenzyNotice);
    } else if (m_combo > 1) {
        m_comb_hint_vt.push_back(std::min<int>(m_combo - 1, kPraiseSounds.size()));
    }
}

void WyxGameScene::comb_false() {
    if (m_boss_hit) {
        taunt();
    }
    pat_shake(false);
    m_bat_control->comb_false();
    m_combo = 0;
}

// Shows one queued hint at a time. The queue is tested before the flag is taken: taking it for an
// empty queue would leave no hint to give it back, and later hints would never show. Reaching the
// goal drops those still waiting.
void WyxGameScene::limit_comb() {
    if (m_goal_reached) {
        m_comb_hint_vt.clear();
    } else if (!m_comb_hint_vt.empty() && std::exchange(m_comb_hint_free, false)) {
        show_comb_by_tag(m_comb_hint_vt.front());
        m_comb_hint_vt.pop_front();
    }
}

void WyxGameScene::show_comb_by_tag(int tag) {
    Armature* hint = nullptr;
    if (tag == kFrenzyNotice) {
        hint = addArmature(this, "shuangbeifenshu_tishiyu", 0, screenCentre(), kFrenzyNoticeZ);
    } else {
        // Expects a tag from 1 to 4; at() throws for one beyond the list.
        playSound(kPraiseSounds.at(tag - 1));
        hint = addArmature(this, "tishiyu", 0, screenCentre(), kPraiseZ);
        hint->setBoneDisplay("Layer4", tag - 1);
    }
    hint->setMovementHandler([this](Armature& self, MovementEvent, const std::string&) { Hot_animationEvent(self); });
}

void WyxGameScene::Hot_animationEvent(Armature& hint) {
    // Lets limit_comb show the next hint in the queue.
    m_comb_hint_free = true;
    hint.removeFromParent();
}

} // namespace hexpot
