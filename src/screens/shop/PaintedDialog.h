#pragma once

#include "engine/scene/Sprite.h"
#include "services/Dialog.h"

namespace hexpot {

/// A dialog that is one picture, its words included, with buttons laid on it.
class PaintedDialog : public Dialog {
protected:
    PaintedDialog(DialogStyle style, const char* background);

    Sprite* background() const { return m_background; }
    /// A point on the background, from fractions of its size.
    Vec2 place(Vec2 fractions) const { return m_background->contentSize().at(fractions); }

    Button* addButton(const char* name, const char* picture, Vec2 position = {});
    void addCloseButton(Vec2 position, std::function<void()> close);
    /// It is dim and takes no touch when the host has no video ready now. It has no handler yet.
    Button* addVideoButton(Vec2 position = {});

private:
    Sprite* m_background;
};

} // namespace hexpot
