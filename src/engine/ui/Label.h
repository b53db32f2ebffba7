#pragma once

#include "engine/ui/Widget.h"

namespace engine {

struct Font;

enum class TextAlign { Left, Centre, Right };

/// Text in a bitmap font or in the cells of a picture strip. Its size follows the text.
class Label : public Widget {
public:
    static Label* create(const std::string& text, const std::string& fontFile);
    /// An atlas label: the picture is cut into `cells` equal cells for the characters from `first` on.
    static Label* createFromStrip(const std::string& text, const std::string& picture, int cells, char first = '0');
    explicit Label(std::string text = {}, std::shared_ptr<const Font> font = {});

    const std::string& text() const { return m_text; }
    /// A character that the font lacks is logged and left out.
    void setText(std::string text);
    void setNumber(int number) { setText(std::to_string(number)); }
    /// The font's file, or the strip's picture.
    const std::string& fontName() const;
    /// How lines stand to one another.
    void setAlign(TextAlign align) { m_align = align; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    void measure();

    std::string m_text;
    std::shared_ptr<const Font> m_font;
    TextAlign m_align = TextAlign::Centre;
};

} // namespace engine
