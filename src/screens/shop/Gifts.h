#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Node.h"

// The items and boosters that the login and online rewards give away.
namespace hexpot {

/// Seconds from one reward popup to the next.
constexpr float kGiftInterval = 2.1f;

/// Adds one to the player's stock. Gold is not a gift.
void grantGift(RewardPopupKind gift);
/// Shows the gift's popup above everything else on the screen.
void announceGift(Node* screen, RewardPopupKind gift);

} // namespace hexpot
