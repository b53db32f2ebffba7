/*
 * Builds a reward popup that runs its whole course from the constructor and then takes itself off
 * its parent. The kind picks a picture from a table. Most kinds play a scaling sequence that ends
 * in removal, while gold skips it and passes its count to the map through handOverToMap.
 */
#include "screens/shop/GetPropItem.h"

#include <algorithm>

#include "data/BubbleDataMgr.h"
#include "engine/actions/Actions.h"
#include "services/MapHost.h"
#include "services/MusicManager.h"
#include "services/Widgets.h"
#include "services/ZOrder.h"

namespace hexpot {
namespace {

constexpr int kVeilOpacity = 69;
constexpr float kLightScale = 1.5f;

struct RewardLook {
    RewardPopupKind kind;
    const char* picture;
    Vec2 shift{};
};

constexpr std::array<RewardLook, 7> kLooks{{
    {RewardPopupKind::AddBall, "GetProp/show_get_props_add.png"},
    {RewardPopupKind::Fire, "GetProp/show_get_props_fire.png"},
    {RewardPopupKind::Lava, "GetProp/show_get_props_lava.png"},
    {RewardPopupKind::Sprite, "GetProp/show_get_props_sprite.png", {20, 0}},
    {RewardPopupKind::Rainbow, "GetProp/show_get_props_rainbow.png"},
    {RewardPopupKind::Magic, "GetProp/show_get_props_magic.png"},
    {RewardPopupKind::Gold, "Map/coins.png"},
}};

} // namespace

GetPropItem::GetPropItem(RewardPopupKind kind, int count) : ColorLayer(kBlack, kVeilOpacity), m_rewardCount(count) {
    playSound(SoundTag::ExtraBalls);
    setZ(PlayZ::kReward);

    Layout* layout = addLayout(this, "GetProp/ShowProp_Light_1.json");
    layout->widget("Label_Get_Num")->setVisible(false);
    Widget* light = layout->widget("Image_light");
    light->setScale(kLightScale);
    turnSlowly(light);

    auto* reward = layout->widget<Image>("Image_fire_ball");
    // A kind without a row keeps the picture and position that the layout gives it.
    if (const auto look = std::ranges::find(kLooks, kind, &RewardLook::kind); look != kLooks.end()) {
        reward->setPicture(look->picture);
        reward->setPosition(reward->position() + look->shift);
    }

    if (kind == RewardPopupKind::Gold) {
        light->setVisible(false);
        // The hand-over waits in an action because parent() is not set during construction: the
        // popup is added only after CreateProps has returned.
        reward->run(call([this] { handOverToMap(); }));
    } else {
        // The steps last 0.6 + 0.2 + 0.2 + 0.5 = 1.5 seconds, so popups started kGiftInterval (2.1
        // seconds) apart do not overlap.
        reward->run(sequence(scaleTo(0.6f, 1), scaleTo(0.2f, 1.3f), scaleTo(0.2f, 1), scaleTo(0.5f, 0),
                             call([this] { removeFromParent(); })));
    }
}

void GetPropItem::handOverToMap() {
    auto* map = dynamic_cast<MapHost*>(parent());
    // Without a map as direct parent, or during play, no coins fly and the popup just goes.
    if (map && !playerData().m_inPlayScene) {
        map->Show_GoldFly(m_rewardCount);
    }
    removeFromParent();
}

} // namespace hexpot
