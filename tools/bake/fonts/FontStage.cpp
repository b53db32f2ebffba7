/*
 * Turns each JSON source under `fonts` into either a font or a strip of characters. Both draw
 * through Lettering, which measures glyphs with a Typeface and writes them as layered SVG. A font
 * gives one picture per inked glyph and publishes a table of advances that refers to those
 * pictures by name. A strip gives a single picture with its characters in cells of equal width,
 * and publishes no table.
 */
#include "bake/fonts/FontStage.h"

#include "bake/core/Text.h"
#include "bake/fonts/Typeface.h"
#include "bake/json/Shorthand.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bake {
namespace {

constexpr auto kDefaultSheet = "Bubble/GameBubble";
constexpr double kLineHeightPerSize = 1.25;
constexpr double kShadowDropPerSize = 0.06;
/// Clear pixels round a glyph, for its smoothed edge.
constexpr double kGlyphMargin = 1;

// Hands the text back unchanged, so a caller must expect 7 characters, or 9 with alpha.
std::string colourOf(const Json& value) {
    const std::string& text = value.string();
    // Takes an unsigned char because `isxdigit` is undefined for negative values, which bytes
    // above 127 may be as plain chars.
    const auto isDigit = [](unsigned char character) { return std::isxdigit(character) != 0; };
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), isDigit)) {
        value.fail("expected #rrggbb or #rrggbbaa, not " + inQuotes(text));
    }
    return text;
}

double positiveNumber(const Json& value) {
    if (value.number() <= 0) {
        value.fail("expected a number above 0");
    }
    return value.number();
}

// Splits UTF-8 into code points: a byte of the form 10xxxxxx joins the string before it, and any
// other starts a new one, so the two bytes of "é" stay together. A source that names no characters
// gets the 95 printable ASCII ones.
std::vector<std::string> charactersOf(const Json& source) {
    std::string printableAscii;
    for (char character = ' '; character <= '~'; ++character) {
        printableAscii += character;
    }
    std::vector<std::string> characters;
    for (const char byte : source.stringOr("characters", printableAscii)) {
        const bool continuesCodePoint = (byte & 0xc0) == 0x80;
        (continuesCodePoint ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

/// A font source's look: draws characters as SVG on a line box whose bottom edge is y = 0.
class Lettering {
public:
    // Members are initialised in the order of their declaration, and the typeface needs the size,
    // as the digit needs the typeface. The source is kept by reference and read again while
    // drawing, so it must outlive the lettering. An `outlineWidth` without an `outline` has no
    // effect.
    explicit Lettering(const Json& source)
        : m_source(source),
          m_size(positiveNumber(source["size"])),
          m_typeface(source["family"].string(), m_size, source["family"].place()),
          m_digit(m_typeface.outline("0").ink),
          m_outlineWidth(source.find("outline") ? source.numberOr("outlineWidth", 1) : 0),
          m_shadowDrop(source.find("shadow") ? m_size * kShadowDropPerSize : 0) {}

    Outline outline(const std::string& character) const { return m_typeface.outline(character); }

    // Rounded up to whole pixels: size 18 gives 22.5 and so 23.
    double lineHeight() const { return std::ceil(m_size * kLineHeightPerSize); }

    /// Outlined letters stand further apart, so that one's outline stays off its neighbour's face.
    double spacing() const { return m_source.numberOr("tracking", 0) + m_outlineWidth / 2; }

    /// Whole pixels round all that `markup` draws.
    Box bounds(const Outline& glyph, double pen) const {
        // The edges are rounded outwards, not the width. Ink from 0.6 to 9.2 with a reach of 2
        // runs from -1.4 to 11.2, so the box goes from -2 to 12 and is 14 wide. The shadow falls
        // downwards, so it extends the bottom edge alone.
        const double reach = m_outlineWidth + kGlyphMargin;
        const Box& ink = glyph.ink;
        const double left = std::floor(pen + ink.left - reach);
        const double top = std::floor(baseline() + ink.top - reach);
        return {left, top, std::ceil(pen + ink.left + ink.width + reach) - left,
                std::ceil(baseline() + ink.top + ink.height + reach + m_shadowDrop) - top};
    }

    // Layers go from back to front, since SVG paints later elements over earlier ones. The face
    // refers to the gradient `fill`, which `picture` puts in front of the glyphs, so this markup
    // has to end up in a picture made there.
    std::string markup(const Outline& glyph, double pen) const {
        std::string layers;
        if (const Json* shadow = m_source.find("shadow")) {
            layers += silhouette(glyph, colourOf(*shadow), m_shadowDrop);
        }
        if (const Json* outline = m_source.find("outline")) {
            layers += silhouette(glyph, colourOf(*outline), 0);
        }
        layers += "<path fill=\"url(#fill)\" d=" + inQuotes(glyph.path) + "/>";
        return "<g transform=\"translate(" + numberText(pen) + ' ' + numberText(baseline()) + ")\">" + layers + "</g>";
    }

    Picture picture(const std::string& name, const Box& viewBox, const std::string& glyphs) const {
        const Json* scale = m_source.find("scale");
        return {name,
                m_source.place(),
                m_source.stringOr("sheet", kDefaultSheet),
                viewBox,
                scale ? positiveNumber(*scale) : 1,
                std::nullopt,
                gradient() + glyphs};
    }

private:
    // Puts the middle of a digit on the middle of the line box. With a line height of 24 and a
    // zero that is 14 tall with its top at -14, the baseline is -12 + 7 = -5, and the zero spans
    // -19 to -5.
    double baseline() const { return -lineHeight() / 2 - (m_digit.top + m_digit.height / 2); }

    /// The glyph grown by the outline, in one colour. Fill and stroke overlap, so the alpha goes to the whole.
    std::string silhouette(const Outline& glyph, const std::string& colour, double drop) const {
        constexpr std::size_t kRgbLength = 7;
        const std::string rgb = inQuotes(colour.substr(0, kRgbLength));
        // The last two hex digits are the alpha: 80 gives 128 / 255, about 0.5.
        const double opacity =
            colour.size() > kRgbLength ? std::stoi(colour.substr(kRgbLength), nullptr, 16) / 255.0 : 1;
        // A stroke straddles its path, so only half of it lies outside; twice the width grows the
        // glyph by the full outline width.
        return "<path stroke-linejoin=\"round\" fill=" + rgb + " stroke=" + rgb +
               " stroke-width=" + inQuotes(numberText(2 * m_outlineWidth)) +
               " opacity=" + inQuotes(numberText(opacity)) + " transform=\"translate(0 " + numberText(drop) +
               ")\" d=" + inQuotes(glyph.path) + "/>";
    }

    /// Spans the height of a digit for every glyph, so that a word is shaded as one.
    std::string gradient() const {
        const Json& fill = m_source["fill"];
        const Json::List colours = fill.isList() ? fill.list() : Json::List{fill};
        std::string markup = R"(<linearGradient id="fill" gradientUnits="userSpaceOnUse" x1="0" x2="0" y2="0" y1=)" +
                             inQuotes(numberText(m_digit.top)) + '>';
        // Three colours get offsets 0, 0.5 and 1. The maximum avoids a division by zero for a
        // single colour.
        const double step = 1 / std::max(1.0, static_cast<double>(colours.size()) - 1);
        double offset = 0;
        for (const Json& colour : colours) {
            markup +=
                "<stop offset=" + inQuotes(numberText(offset)) + " stop-color=" + inQuotes(colourOf(colour)) + "/>";
            offset += step;
        }
        return markup + "</linearGradient>";
    }

    const Json& m_source;
    double m_size;
    Typeface m_typeface;
    Box m_digit;
    double m_outlineWidth;
    double m_shadowDrop;
};

void bakeFont(Context& context, PictureSet& pictures, const Json& source) {
    const Lettering lettering(source);
    const std::string& file = source["file"].string();
    // Half the spacing goes before the glyph and the other half after it, as the advance below
    // includes all of it.
    const double pen = lettering.spacing() / 2;
    Json glyphs;
    for (const std::string& character : charactersOf(source)) {
        // A character listed twice would otherwise add a second picture of the same name.
        if (glyphs.find(character)) {
            continue;
        }
        const Outline outline = lettering.outline(character);
        Json glyph;
        // A character without ink, such as the space, gets an advance but no picture.
        if (!outline.path.empty()) {
            const std::string name = file + '#' + character;
            // Bounds and markup must get the same pen, or the view box would be off the drawing.
            pictures.add(lettering.picture(name, lettering.bounds(outline, pen), lettering.markup(outline, pen)));
            glyph.set("picture", {name});
        }
        glyph.set("advance", {std::round((outline.advance + lettering.spacing()) * 100) / 100});
        glyphs.set(character, std::move(glyph));
    }

    Json font;
    font.set("lineHeight", {lettering.lineHeight()});
    font.set("glyphs", std::move(glyphs));
    context.publish(file, font.serialize(), source.place());
}

// Works in two passes, because no glyph can be placed before the widest one has set the cell
// width.
Picture stripOf(const Json& source) {
    const Lettering lettering(source);
    const double middle = -lettering.lineHeight() / 2;
    std::vector<Outline> outlines;
    double cellWidth = 0;
    double halfHeight = 0;
    for (const std::string& character : charactersOf(source)) {
        const Outline& outline = outlines.emplace_back(lettering.outline(character));
        // This pen puts the left edge of the ink at 0, so side bearings do not affect the cell
        // width.
        const Box bounds = lettering.bounds(outline, -outline.ink.left);
        cellWidth = std::max(cellWidth, bounds.width);
        // Measured both ways from the middle of the line, so that the strip stays centred on it.
        // With the middle at -12 and bounds from -21 to -1, the distances are 9 and 11, and 11
        // counts.
        halfHeight = std::ceil(std::max({halfHeight, middle - bounds.top, bounds.top + bounds.height - middle}));
    }
    cellWidth = std::ceil(cellWidth + source.numberOr("tracking", 0));

    const double width = cellWidth * static_cast<double>(outlines.size());
    std::string cells;
    // The cells lie symmetrically about 0: three of width 10 have their centres at -10, 0 and 10.
    double centre = (cellWidth - width) / 2;
    for (const Outline& outline : outlines) {
        // Centres the ink rather than the advance.
        cells += lettering.markup(outline, centre - outline.ink.left - outline.ink.width / 2);
        centre += cellWidth;
    }
    // The shift by `-middle` moves the line's middle to y = 0, the centre of the view box.
    return lettering.picture(source["strip"].string(), {-width / 2, -halfHeight, width, 2 * halfHeight},
                             "<g transform=\"translate(0 " + numberText(-middle) + ")\">" + cells + "</g>");
}

} // namespace

void bakeFonts(Context& context, PictureSet& pictures) {
    for (const Json& source : loadJsonSources(context.contentDir() / "fonts")) {
        if (source.find("strip")) {
            pictures.add(stripOf(source));
        } else {
            bakeFont(context, pictures, source);
        }
    }
}

} // namespace bake
