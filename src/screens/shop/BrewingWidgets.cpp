/*
 * Holds the display pieces that dialogs about brewing share: a caption chosen by the player's
 * gold, a button that shrinks under the finger, and a clock with its progress bar.
 */
#include "screens/shop/BrewingWidgets.h"

#include "services/Countdown.h"
#include "services/Gold.h"
#include "services/Widgets.h"

namespace hexpot {

const char* finishCaption(Potion potion) {
    return canAfford(recipeOf(potion).finishNowGold) ? "UI_Layout/UI/jiasu.png"
                                                     : "UI_Layout/UI/dialog/MagicSchool_Buy.png";
}

void bindProductionButton(Button* button, std::function<void()> action) {
    constexpr float kHeldScale = 0.85f;
    button->setTouchHandler([respond = clickThenAct(std::move(action))](Widget* sender, TouchEventType type) {
        // Moves keep the current size, and an event that is neither a start nor a move restores
        // it. The click handler still receives each event.
        if (type != TouchEventType::Moved) {
            sender->setScale(type == TouchEventType::Began ? kHeldScale : 1);
        }
        respond(sender, type);
    });
}

void showBrewClock(const Brew& brew, Label* clock, LoadingBar* bar) {
    clock->setText(Countdown(brew.secondsLeft).text());
    bar->setPercent(brew.percentDone);
}

} // namespace hexpot
