#pragma once

// What the parts of the map's scrolling world agree on.
namespace hexpot {

/// The map's tables measure heights within pages of this height.
constexpr int kMapPageHeight = 1280;
/// The idle movement of the map's own armatures.
constexpr const char* kMapMovement = "Animation1";

namespace WorldZ {

constexpr int kButton = 0;
constexpr int kMarker = 2;
constexpr int kDecoration = 2;
/// A level's number and its stars.
constexpr int kCaption = 3;
constexpr int kAvatar = 4;

} // namespace WorldZ
} // namespace hexpot
