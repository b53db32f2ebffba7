#pragma once

#include "engine/ui/Widget.h"

namespace engine {

struct Picture;

/// A widget that shows a picture. It takes the picture's size until it is given one of its own; then the picture
/// is stretched, by its slices if it has any.
class Image : public Widget {
public:
    static Image* create(const std::string& picture = {});

    const Picture* picture() const { return m_picture; }
    void setPicture(const std::string& name);
    void setContentSize(Size size) override;
    void setAdditive(bool additive) { m_additive = additive; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    const Picture* m_picture = nullptr;
    bool m_hasOwnSize = false;
    bool m_additive = false;
};

/// An image that takes touches, and looks different while pressed or not bright.
class Button : public Image {
public:
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});
    Button();

    /// Where the pressed or disabled picture is absent or the same, the normal one is shown darker.
    void setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    const Picture* m_pressedPicture = nullptr;
    const Picture* m_disabledPicture = nullptr;
};

/// An image revealed from left to right.
class LoadingBar : public Image {
public:
    static LoadingBar* create(const std::string& picture);

    float percent() const { return m_percent; }
    /// Held within 0 to 100.
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    float m_percent = 0;
};

} // namespace engine
