/*
 * Measures and draws text line by line, from the glyphs of a shared font. measure() sets the
 * widget's size when the label is built and when its text changes; draw() then places each line
 * within that size. Both split the text with linesOf and take widths from widthOf, so they agree.
 * Without a font nothing is measured or drawn.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/DrawList.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// The views point into the caller's text, which must outlive them. Empty lines count: "a\n\nb"
// gives three lines, and an empty text gives one, so it still has a line's height.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    return lines;
}

// A character without a glyph gets a shared blank with no advance, so measuring and drawing both
// pass over it.
const Glyph& glyphOf(const Font& font, char character) {
    static const Glyph kMissing;
    const auto found = font.glyphs.find(character);
    return found != font.glyphs.end() ? found->second : kMissing;
}

float widthOf(const Font& font, std::string_view line) {
    float width = 0;
    for (const char character : line) {
        width += glyphOf(font, character).advance;
    }
    return width;
}

} // namespace

Label* Label::create(const std::string& text, const std::string& fontFile) {
    return make<Label>(text, Fonts::get().find(fontFile));
}

Label* Label::createFromStrip(const std::string& text, const std::string& picture, int cells, char first) {
    return make<Label>(text, fontFromStrip(picture, cells, first));
}

Label::Label(std::string text, std::shared_ptr<const Font> font) : m_text(std::move(text)), m_font(std::move(font)) {
    measure();
}

void Label::setText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        measure();
    }
}

const std::string& Label::fontName() const {
    static const std::string kNoFont;
    return m_font ? m_font->name : kNoFont;
}

void Label::measure() {
    if (!m_font) {
        return;
    }
    Size size;
    for (const std::string_view line : linesOf(m_text)) {
        if (!std::ranges::all_of(line, [this](char character) { return m_font->glyphs.contains(character); })) {
            logBadContent("%s lacks a character of \"%s\"", m_font->name.c_str(), m_text.c_str());
        }
        size = {std::max(size.width, widthOf(*m_font, line)), size.height + m_font->lineHeight};
    }
    Widget::setContentSize(size);
}

void Label::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (!m_font) {
        return;
    }
    const float slackBefore = m_align == TextAlign::Left ? 0 : m_align == TextAlign::Centre ? 0.5f : 1;
    Vec2 pen{0, contentSize().height};
    for (const std::string_view line : linesOf(m_text)) {
        pen = {(contentSize().width - widthOf(*m_font, line)) * slackBefore, pen.y - m_font->lineHeight};
        for (const char character : line) {
            const Glyph& glyph = glyphOf(*m_font, character);
            if (glyph.picture) {
                list.addPicture(*glyph.picture, {pen - glyph.picture->pivot, glyph.picture->size}, {toScreen, tint});
            }
            pen.x += glyph.advance;
        }
    }
}

} // namespace engine
