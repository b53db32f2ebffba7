/*
 * Builds bitmap fonts, either from a JSON file that gives glyphs their pictures and advances, or
 * from a picture strip cut into equal cells. Fonts::find keeps what it reads and hands the same
 * font to later callers; a strip font is built anew at each call. Both look pictures up in
 * Pictures and copy them into the glyphs.
 */
#include "engine/ui/Font.h"

#include <cmath>

#include "engine/storage/Json.h"

namespace engine {
namespace {

Font readFont(const std::string& file, const Json& json) {
    Font font{file, json["lineHeight"].number(), {}};
    for (const auto& [character, entry] : json["glyphs"].members()) {
        if (character.size() != 1) {
            entry.complain("a glyph stands for one ASCII character");
            continue;
        }
        Glyph& glyph = font.glyphs[character[0]];
        glyph.advance = entry["advance"].number();
        // Without a picture the glyph stays a blank that still moves the pen by its advance.
        if (const Picture* picture = entry["picture"] ? Pictures::get().find(entry["picture"].text()) : nullptr) {
            glyph.picture = *picture;
        }
    }
    return font;
}

} // namespace

std::shared_ptr<const Font> Fonts::find(const std::string& file) {
    // A failed load leaves a null entry, so the next call tries the file again.
    std::shared_ptr<const Font>& font = m_fonts[file];
    if (!font) {
        if (const Json json = Json::load(file)) {
            font = std::make_shared<const Font>(readFont(file, json));
        }
    }
    return font;
}

std::shared_ptr<const Font> fontFromStrip(const std::string& picture, int cells, char first) {
    constexpr int kAsciiEnd = 128;
    const Picture* strip = Pictures::get().find(picture);
    if (!strip) {
        return nullptr;
    }
    Font font{picture, strip->size.height, {}};
    const auto edge = [&](int cell) {
        return std::lerp(strip->uvTopLeft.x, strip->uvBottomRight.x,
                         static_cast<float>(cell) / static_cast<float>(cells));
    };
    // With `first` at 'z' (122), at most 6 cells are used, as 128 ends the range.
    for (int cell = 0; cell < cells && first + cell < kAsciiEnd; ++cell) {
        Picture part = *strip;
        part.uvTopLeft.x = edge(cell);
        part.uvBottomRight.x = edge(cell + 1);
        part.size.width /= static_cast<float>(cells);
        part.pivot = {};
        font.glyphs[static_cast<char>(first + cell)] = {part, part.size.width};
    }
    return std::make_shared<const Font>(std::move(font));
}

} // namespace engine
