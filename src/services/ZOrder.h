#pragma once

// What lies above what among the children of the play layer and of the map.
namespace hexpot::PlayZ {

constexpr int kBackground = -1;
constexpr int kLauncherPanel = 1;
constexpr int kBoard = 2;
constexpr int kPotRims = 2;
constexpr int kFallingBalls = 2;
constexpr int kBats = 3;
constexpr int kPotFronts = 4;
constexpr int kItemBar = 5;
constexpr int kTopBar = 6;
constexpr int kRoofStars = 6;
constexpr int kCutscene = 10;
constexpr int kSettings = 20;
constexpr int kGoalReached = 25;
constexpr int kLevelEnd = 120;
constexpr int kPause = 130;
/// The item shop and the continue offer.
constexpr int kOffer = 152;
constexpr int kTutorial = 153;
/// The online-reward dialog and the reward popup.
constexpr int kReward = 155;

} // namespace hexpot::PlayZ

namespace hexpot::MapZ {

constexpr int kDialog = 0;
constexpr int kGatePopup = 1;
constexpr int kGoldShop = 1;
constexpr int kHeartEffect = 100;
constexpr int kReward = PlayZ::kReward;
constexpr int kCoinEffect = 1900;

} // namespace hexpot::MapZ
