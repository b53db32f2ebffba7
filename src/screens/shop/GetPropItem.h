#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Layer.h"

namespace hexpot {

/// Announces a reward and removes itself. It only shows: granting the reward is up to the caller.
/// Gold is announced by the map, which flies coins to its counter.
class GetPropItem : public ColorLayer {
public:
    /// The count matters only for gold.
    static GetPropItem* CreateProps(RewardPopupKind kind, int count) { return make<GetPropItem>(kind, count); }
    GetPropItem(RewardPopupKind kind, int count);

private:
    void handOverToMap();

    int m_rewardCount;
};

} // namespace hexpot
