#pragma once

#include <string_view>

// The names under which a bubble keeps its decorations as children, and how those lie over one another.
namespace hexpot::decoration {

constexpr std::string_view kCloud = "yun";
constexpr std::string_view kCloudFlash = "yundie_node";
constexpr std::string_view kBat = "Dragon";
constexpr std::string_view kBlackHole = "heidong";
constexpr std::string_view kThreeEyes = "sanyanguai";
constexpr std::string_view kGear = "chilun";
constexpr std::string_view kGearRim = "chulun_waiq";
constexpr std::string_view kFlame = "FireBall";
constexpr std::string_view kMagicAura = "MFQ_FX_Effect";
constexpr std::string_view kZombie = "binduqiu";
constexpr std::string_view kLava = "Ball_HBQ";
constexpr std::string_view kLightning = "shandianqiu_daiji";
constexpr std::string_view kTargetLight = "light";

constexpr int kVeilZ = 1;
constexpr int kFigureZ = 2;
constexpr int kFrontZ = 3;

} // namespace hexpot::decoration
