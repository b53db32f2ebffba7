#pragma once

#include <functional>
#include <string>

#include "data/Prelude.h"
#include "engine/ui/Layout.h"

// What every screen does with its layouts and buttons.
namespace hexpot {

/// Layout files measure a panel's children from its anchor point; this moves them to where that means.
/// It goes on into nested panels only, and must be applied once.
void adjustLayoutPostion(Node* node);
inline void adjustLayoutPostion1(Node* node) {
    adjustLayoutPostion(node);
}

/// Loads a layout, puts its widgets in place and adds it to the parent.
Layout* addLayout(Node* parent, const std::string& file, int z = 0);

/// Where a widget stands, however deeply it is nested, as a position for a child of `space`.
Vec2 widgetPoint(const Node* widget, const Node* space);

/// A touch handler that clicks on press and acts on release.
Widget::TouchHandler clickThenAct(std::function<void()> action);

/// The same, and the button pulses from the moment that it is let go.
Widget::TouchHandler clickActAndPulse(std::function<void()> action);

/// Makes a widget a button that clicks when pressed and acts when released.
void bindButton(Widget* button, std::function<void()> action);

/// The same for a dialog's main button, which pulses from the start.
void bindPulsingButton(Widget* button, std::function<void()> action);

/// The same, but it stands still until it is first let go.
void bindButtonThatPulsesOnceTouched(Widget* button, std::function<void()> action);

/// Writes the level into a dialog's title, after the word "Level", and centres the two.
void showLevelNumber(Layout* layout, int level);

/// Keeps the rays behind a dialog or a reward turning.
void turnSlowly(Node* light);

} // namespace hexpot
