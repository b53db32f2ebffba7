/*
 * Uses Pango and Cairo to turn a character into SVG path data with its ink box and advance. The
 * constructor sets up one layout with the font, and `outline` reuses it for each character, so
 * calls on the same typeface must not overlap even though they are const. Results are scaled from
 * the master size to the requested one.
 */
#include "bake/fonts/Typeface.h"

#include "bake/core/Text.h"
#include "bake/raster/Owned.h"
#include "bake/svg/FontFamilies.h"

#include <pango/pangocairo.h>

#include <array>

namespace bake {
namespace {

/// Outlines are taken at this size and scaled down, which leaves no trace of hinting or rounding.
constexpr double kMasterSize = 1000;

std::string pathData(cairo_t* canvas, double scale) {
    // Cairo's element types serve as indices into the commands below, so their numbering must
    // match.
    static_assert(CAIRO_PATH_MOVE_TO == 0 && CAIRO_PATH_CLOSE_PATH == 3);
    constexpr std::array kCommands{'M', 'L', 'C', 'Z'};
    const auto path = owned(cairo_copy_path(canvas), cairo_path_destroy);
    std::string data;
    // The length counts the header and its points. A curve has length 4 and yields C with three
    // points, while a close has length 1 and yields a bare Z.
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const cairo_path_data_t* step = &path->data[index];
        data += kCommands.at(step->header.type);
        for (int point = 1; point < step->header.length; ++point) {
            data += numberText(step[point].point.x * scale) + ' ' + numberText(step[point].point.y * scale) + ' ';
        }
    }
    return data;
}

} // namespace

// The surface is a single pixel because only paths are taken from the canvas and nothing is
// painted. Each member is built from the one before it, so their order matters.
struct Typeface::Layout {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy};
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas{cairo_create(surface.get()), cairo_destroy};
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> text{pango_cairo_create_layout(canvas.get()),
                                                                 g_object_unref};
};

Typeface::Typeface(const std::string& family, double size, const Place& place)
    : m_layout(std::make_unique<Layout>()), m_size(size), m_place(place), m_hasDottedZero(family.starts_with("Dosis")) {
    const auto font = owned(pango_font_description_from_string(family.c_str()), pango_font_description_free);
    // The description may also hold a style such as Bold, so the check gets the family name by
    // itself, or the whole text if Pango finds none.
    const char* familyAlone = pango_font_description_get_family(font.get());
    requireFontFamily(familyAlone ? familyAlone : family, place);
    pango_font_description_set_absolute_size(font.get(), kMasterSize * PANGO_SCALE);
    pango_layout_set_font_description(m_layout->text.get(), font.get());

    const auto attributes = owned(pango_attr_list_new(), pango_attr_list_unref);
    // Without fallback, a missing character counts as unknown instead of being borrowed from
    // another font; the check in `outline` relies on this.
    pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(m_layout->text.get(), attributes.get());
}

// Defined here, where Layout is complete and can be deleted.
Typeface::~Typeface() = default;

Outline Typeface::outline(const std::string& character) const {
    PangoLayout* text = m_layout->text.get();
    pango_layout_set_text(text, (m_hasDottedZero ? withPlainZeros(character) : character).c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(text) > 0) {
        throw SourceError(m_place, "the font family has no " + inQuotes(character));
    }
    int width = 0;
    pango_layout_get_size(text, &width, nullptr);

    cairo_t* canvas = m_layout->canvas.get();
    // The canvas is reused, so the previous character's path has to go first.
    cairo_new_path(canvas);
    // The line's path starts from the current point, which puts the baseline at y = 0 and ink
    // above it at negative y.
    cairo_move_to(canvas, 0, 0);
    pango_cairo_layout_line_path(canvas, pango_layout_get_line_readonly(text, 0));
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_path_extents(canvas, &left, &top, &right, &bottom);

    const double scale = m_size / kMasterSize;
    // Without ink the extents are empty and so is the path, which tells `bakeFont` to make no
    // picture. At size 20 the scale is 0.02, so a master width of 560 becomes 11.2.
    return {right > left ? pathData(canvas, scale) : std::string(),
            {left * scale, top * scale, (right - left) * scale, (bottom - top) * scale},
            pango_units_to_double(width) * scale};
}

} // namespace bake
