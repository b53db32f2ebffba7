#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Picture;

/// A node that shows one picture, anchored at its centre. Without a picture its size is 0.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// By the name of a sheet's frame or of an image file. A missing picture is logged and leaves it empty.
    static Sprite* create(const std::string& picture);
    Sprite();

    const Picture* picture() const { return m_picture; }
    /// Takes the picture's size; placement, scale and colour stay.
    void setPicture(const Picture* picture);
    void setPicture(const std::string& name);
    void setAdditive(bool additive) { m_additive = additive; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    const Picture* m_picture = nullptr;
    bool m_additive = false;
};

/// A sprite of which only a part shows, growing as a bar from a midpoint.
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(const std::string& picture);

    float percent() const { return m_percent; }
    /// Held within 0 to 100.
    void setPercent(float percent);
    /// Where the bar grows from, as fractions of the picture.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How much each axis follows the percentage: (1, 0) grows sideways at full height.
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    float m_percent = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1, 1};
};

} // namespace engine
