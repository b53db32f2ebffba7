/*
 * Draws a set of pictures on one sheet, each in a cell with its name, its size and two ticks that
 * mark its origin. The places are worked out first, from the zoomed sizes. Backgrounds, ticks and
 * captions are then rendered together as one SVG picture, and the pictures themselves are rendered
 * in parallel and blended onto it. Pictures and places are matched by index, so both lists must
 * keep the same order.
 */
#include "bake/Preview.h"

#include "bake/core/Parallel.h"
#include "bake/core/Text.h"
#include "bake/pictures/Packer.h"
#include "bake/svg/Element.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// A row breaks before it would pass this width. A few small pictures give a narrower page, and one
// very wide picture gives a wider one.
constexpr int kLeastPageWidth = 1500;
constexpr int kGap = 14;
constexpr int kCaptionLineHeight = 15;
constexpr int kCaptionCharacterWidth = 7;
constexpr int kTickLength = 5;

std::string sizeCaption(const Picture& picture) {
    return numberText(picture.viewBox.width) + " x " + numberText(picture.viewBox.height);
}

/// Rows in source order, as an artist expects to find them.
Packing layOut(const std::vector<Picture>& pictures) {
    Packing layout{{kGap, kGap}, {}};
    int left = kGap;
    int top = kGap;
    for (const Picture& picture : pictures) {
        const PixelSize size = picture.pixelSize();
        const auto captionLength = static_cast<int>(std::max(picture.name.size(), sizeCaption(picture).size()));
        // The caption's width is an estimate by character count: a picture 32 wide with a name of
        // 10 characters and a shorter size gets max(32, 70) + 14 = 84.
        const int cellWidth = std::max(size.width, captionLength * kCaptionCharacterWidth) + kGap;
        // The first cell of a row is placed however wide it is, or a very wide picture would leave
        // an empty row before it.
        if (left > kGap && left + cellWidth > kLeastPageWidth) {
            left = kGap;
            top = layout.page.height;
        }
        layout.places.push_back({left, top, size.width, size.height});
        left += cellWidth;
        // The height covers the tallest cell so far, with two caption lines and a gap, and is
        // where the next row starts. A picture 100 high at top 14 gives 14 + 100 + 30 + 14 = 158.
        layout.page = {std::max(layout.page.width, left),
                       std::max(layout.page.height, top + size.height + 2 * kCaptionLineHeight + kGap)};
    }
    return layout;
}

std::string rectangle(const PixelRect& rect, const std::string& fill) {
    return Element{"rect",
                   {},
                   {{"x", numberText(rect.left)},
                    {"y", numberText(rect.top)},
                    {"width", numberText(rect.width)},
                    {"height", numberText(rect.height)},
                    {"fill", fill}},
                   {},
                   {}}
        .markup();
}

std::string caption(const std::string& text, int left, int baseline, const std::string& fill) {
    return R"(<text font-family="Dosis" font-weight="600" font-size="14" x=)" + inQuotes(numberText(left)) +
           " y=" + inQuotes(numberText(baseline)) + " fill=" + inQuotes(fill) + '>' + escapeXml(text) + "</text>";
}

std::string cellMarkup(const Picture& picture, const PixelRect& place) {
    // Finds where the zero point of the picture's own coordinates falls on the page. With a view
    // box that starts at -20, a scale of 2 and a place at 100, it is 100 + 40 = 140.
    const int pivotX = place.left - static_cast<int>(std::lround(picture.viewBox.left * picture.scale));
    const int pivotY = place.top - static_cast<int>(std::lround(picture.viewBox.top * picture.scale));
    return rectangle(place, "#2a1a63") + rectangle({pivotX, place.top - kTickLength, 1, kTickLength}, "#ffc23a") +
           rectangle({place.left - kTickLength, pivotY, kTickLength, 1}, "#ffc23a") +
           caption(picture.name, place.left, place.bottom() + kCaptionLineHeight, "#fff3d6") +
           caption(sizeCaption(picture), place.left, place.bottom() + 2 * kCaptionLineHeight, "#9d8fd0");
}

// The image must fit on the page at its place, which `layOut` provides for by counting each
// `pixelSize` into the page.
void blendOver(Image& page, const Image& image, const PixelRect& place) {
    constexpr int kOpaque = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel& upper = image.at(x, y);
            Pixel& lower = page.at(place.left + x, place.top + y);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                // Colours are not multiplied by alpha beforehand. 200 at alpha 128 over 50 gives
                // (25600 + 6350) / 255 = 125. The page's own alpha stays as it is, since the
                // ground is already opaque.
                const int sum = upper.*channel * upper.alpha + lower.*channel * (kOpaque - upper.alpha);
                lower.*channel = static_cast<std::uint8_t>(sum / kOpaque);
            }
        }
    }
}

} // namespace

Image contactSheet(std::vector<Picture> pictures, double zoom) {
    for (Picture& picture : pictures) {
        picture.scale = zoom;
    }
    const Packing layout = layOut(pictures);

    Picture ground;
    ground.viewBox = {0, 0, static_cast<double>(layout.page.width), static_cast<double>(layout.page.height)};
    // Comes first in the markup, because SVG paints later elements over earlier ones.
    ground.markup = rectangle({0, 0, layout.page.width, layout.page.height}, "#120b33");
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        ground.markup += cellMarkup(pictures[index], layout.places[index]);
    }

    Image page = ground.render();
    // The places do not overlap, so the parallel calls write to different pixels of the page and
    // need no lock.
    forEachInParallel(pictures.size(),
                      [&](std::size_t index) { blendOver(page, pictures[index].render(), layout.places[index]); });
    return page;
}

} // namespace bake
