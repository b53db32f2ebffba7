// The shows with which a level hands over a new item or booster on the first visit.

#include "play/Unlocks.h"

#include "play/WyxGameScene.h"
#include "screens/play_ui/GameBottomPanel.h"
#include "services/Effects.h"

namespace hexpot {
namespace {

constexpr int kItemShowZ = 25;
// Lower than kItemShowZ, which the caption card uses too, so the card draws over the lava show.
constexpr int kBoosterShowZ = 5;
/// Above the booster's own show, which takes the middle of the screen.
constexpr Vec2 kCaptionOffset{0, 290};
constexpr float kCaptionPopSeconds = 0.25f;
constexpr float kCaptionSeconds = 3;

const Unlock& detailsOf(UnlockTag unlock) {
    return kUnlocks.at(static_cast<std::size_t>(unlock));
}

// Runs beside the show without holding it up: the card lasts 3.5 seconds and the lava show 2.5, so
// the opening goes on under it.
void showBoosterCaption(Node* parent, UnlockTag booster, Vec2 at) {
    const std::string name = booster == UnlockTag::AddBall ? "add" : booster == UnlockTag::Lava ? "lava" : "elf";
    Sprite* card = addSprite(parent, "booster-card/" + name, at, kItemShowZ);
    card->setScale(0);
    card->run(
        sequence(scaleTo(kCaptionPopSeconds, 1), delay(kCaptionSeconds), scaleTo(kCaptionPopSeconds, 0), detach()));
}

} // namespace

// An entry's index doubles as its UnlockTag: level 8 finds index 4, MagicBall, and level 15 index
// 2, Lava. Every show started here ends in Lead_item_use, which carries the opening on; on false
// nothing is started.
bool WyxGameScene::presentUnlock() {
    const auto unlock = std::ranges::find(kUnlocks, m_level, &Unlock::level);
    if (unlock == kUnlocks.end() || (playerData().*unlock->isGranted)()) {
        return false;
    }
    const auto which = static_cast<UnlockTag>(unlock - kUnlocks.begin());
    if (unlock->item) {
        m_tutorial = true;
        m_item_intro_shown = true;
        Unlock_Item_Arm(which);
    } else {
        showBoosterCaption(this, which, screenCentre() + kCaptionOffset);
        Unlock_Item(which);
    }
    return true;
}

// Only for entries with an item: a booster's movement is null and its item empty.
void WyxGameScene::Unlock_Item_Arm(UnlockTag unlock) {
    Armature* gift = addArmature(this, "daojujiesuo", detailsOf(unlock).movement, screenCentre(), kItemShowZ);
    onMovementComplete(gift, [=, this] { animationEvent_Item_lock(gift, unlock); });
}

void WyxGameScene::animationEvent_Item_lock(Armature* gift, UnlockTag unlock) {
    const Unlock& shown = detailsOf(unlock);
    // Cleared first, so that the end of the next movement does not start this step again.
    gift->setMovementHandler({});
    gift->play(std::string(shown.movement) + "_daiji");
    gift->run(sequence(moveTo(0.5f, m_bottom_panel->buttonPoint(*shown.item)),
                       call([this, unlock] { Lead_item_use(unlock); }), detach()));
}

void WyxGameScene::Unlock_Item(UnlockTag unlock) {
    // The other two boosters present themselves, by going to work at once.
    if (unlock != UnlockTag::Lava) {
        Lead_item_use(unlock);
        return;
    }
    Node* gift = Node::create();
    gift->setPosition(screenCentre());
    gift->setScale(0);
    addChild(gift, kBoosterShowZ);
    Sprite* rays = addSprite(gift, "GetProp/show_prop_ligh.png", {});
    rays->setScale(1.5f);
    spin(rays, 5);
    const Sprite* picture = addSprite(gift, "GetProp/show_get_props_lava.png", {}, 1);

    // The scale at which the picture is as wide as an item button: 100 over 200 gives 0.5.
    const float buttonSized =
        m_bottom_panel->button(ItemTag::Rainbow)->contentSize().width / picture->contentSize().width;
    gift->run(sequence(scaleTo(1, 1), delay(0.5f), scaleTo(1, buttonSized),
                       call([this, unlock] { Lead_item_use(unlock); }), detach()));
}

// The grant is recorded here, after any show, so a show cut short plays again on the next visit.
void WyxGameScene::Lead_item_use(UnlockTag unlock) {
    const Unlock& granted = detailsOf(unlock);
    (playerData().*granted.setGranted)(true);
    if (granted.item) {
        Use_ball_item(*granted.item);
    }
    // Or-ed in, so that a booster the player already chose stays on.
    m_use_add_ten |= unlock == UnlockTag::AddBall;
    m_use_lava |= unlock == UnlockTag::Lava;
    m_use_sprite |= unlock == UnlockTag::Sprite;
    m_bottom_panel->update_item_number();
    ReadyGo_game();
}

} // namespace hexpot
