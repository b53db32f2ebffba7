#pragma once

#include <functional>

#include "engine/ui/Layout.h"
#include "screens/shop/Brewing.h"

// What the workshop and the recipe dialog show in the same way.
namespace hexpot {

/// Seconds between two looks at the brew.
constexpr float kBrewTick = 0.1f;

constexpr const char* kProduceCaption = "UI_Layout/UI/shengchan.png";
constexpr const char* kUseCaption = "UI_Layout/UI/shiyong.png";

/// The caption of a button that finishes the potion's brew, or that leads to the gold shop when gold is short.
const char* finishCaption(Potion potion);

/// A button that sinks while it is held.
void bindProductionButton(Button* button, std::function<void()> action);

void showBrewClock(const Brew& brew, Label* clock, LoadingBar* bar);

} // namespace hexpot
